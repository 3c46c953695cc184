// The beep as a short generated tone through SDL audio; silent when there is
// no audio device, never an error.
#pragma once

#include <SDL.h>

namespace win16::backend {

class SdlBeep {
  public:
    SdlBeep() = default;
    SdlBeep(const SdlBeep&) = delete;
    SdlBeep& operator=(const SdlBeep&) = delete;
    ~SdlBeep();
    // The simple beep is a higher, shorter tone than the default sound.
    void play(bool simple);

  private:
    bool open();
    SDL_AudioDeviceID device_ = 0;
    bool tried_ = false;
    int rate_ = 22050;
};

} // namespace win16::backend
