/*
 * Plays a beep by generating its samples in memory and queueing them, so the caller does not wait
 * for the sound to end. The device is opened by the first beep and kept until destruction.
 */
#include "backend/sdl_beep.h"

#include <cmath>
#include <vector>

namespace win16::backend {

SdlBeep::~SdlBeep() {
    if (device_)
        SDL_CloseAudioDevice(device_);
}

bool SdlBeep::open() {
    // The single attempt is remembered, so after a failure later beeps return at once.
    if (tried_)
        return device_ != 0;
    tried_ = true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return false;
    SDL_AudioSpec want{}, have{};
    want.freq = rate_;
    want.format = AUDIO_S16SYS;
    want.channels = 1;
    want.samples = 512;
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (!device_)
        return false;
    rate_ = have.freq;
    // SDL opens a device paused; queued samples would stay unheard without this.
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

void SdlBeep::play(bool simple) {
    if (!open())
        return;
    double frequency = simple ? 1000.0 : 660.0;
    // At 22050 Hz: 1323 samples for the simple beep, 3307 for the other.
    int samples = rate_ * (simple ? 60 : 150) / 1000;
    std::vector<Sint16> tone(static_cast<std::size_t>(samples));
    const double kTwoPi = 6.283185307179586;
    for (int i = 0; i < samples; ++i) {
        // A square wave, softened at both ends so that it does not click.
        double phase = std::sin(kTwoPi * frequency * i / rate_);
        // The ramp lasts 5 ms, about 110 samples at 22050 Hz.
        double envelope = std::min(1.0, std::min(i, samples - i) / (rate_ * 0.005));
        tone[static_cast<std::size_t>(i)] =
            static_cast<Sint16>((phase >= 0 ? 6000 : -6000) * envelope);
    }
    SDL_QueueAudio(device_, tone.data(), static_cast<Uint32>(tone.size() * sizeof(Sint16)));
}

} // namespace win16::backend
