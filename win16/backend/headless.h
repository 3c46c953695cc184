// The headless backend: a virtual screen that nobody sees. Tests inject the
// input and compose the screen from the windows' canvases when they look.
#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>

#include "backend/backend.h"

namespace win16::backend {

class HeadlessBackend : public Backend {
  public:
    explicit HeadlessBackend(SIZE screen) : screen_(screen) {}

    const char* name() const override { return "headless"; }
    SIZE screenSize() const override { return screen_; }
    void pollInput() override {}
    void waitForInput() override;
    void wake() override;
    void placeWindow(HWND, const Placement&) override {}
    void raiseWindow(HWND) override {}
    void forgetWindow(HWND) override {}
    void present(HWND, const Canvas&, const RECT&, COLORREF) override {}
    void setCursor(Cursor cursor) override { cursor_ = cursor; }
    void beep(bool simple) override {
        ++beeps_;
        defaultBeeps_ += simple ? 0 : 1;
    }
    unsigned mouseButtons() const override;
    POINT mousePosition() const override { return mouse_; }
    std::string clipboardText() const override { return clipboard_; }
    void setClipboardText(const std::string& text) override { clipboard_ = text; }
    std::string selectionText() const override { return selection_; }
    void setSelectionText(const std::string& text) override { selection_ = text; }

    // The "hardware" state, set by the test: where the mouse is, which
    // buttons are held, and the tick at which the held left button is let go.
    void setMousePosition(POINT p) { mouse_ = p; }
    void setMouseButtons(unsigned buttons) { buttons_ = buttons; }
    void releaseLeftButtonAtTick(DWORD tick) { releaseTick_ = tick, releasePending_ = true; }

    int beeps() const { return beeps_; }
    int defaultBeeps() const { return defaultBeeps_; } // of MessageBeep(0) and the like
    Cursor cursor() const { return cursor_; }

    // What to do when the program waits for input and none is queued (a
    // test's next step); without it, waiting with nothing queued and nothing
    // to come is a fault of the test, reported at once.
    void setIdleHandler(std::function<bool()> handler) { idle_ = std::move(handler); }
    // Waiting blocks (as the real program does) instead of reporting.
    void setBlockWhenIdle(bool block) { blockWhenIdle_ = block; }

  private:
    SIZE screen_;
    POINT mouse_{0, 0};
    mutable unsigned buttons_ = 0;
    mutable bool releasePending_ = false;
    DWORD releaseTick_ = 0;
    int beeps_ = 0;
    int defaultBeeps_ = 0;
    Cursor cursor_ = Cursor::Arrow;
    std::string clipboard_;
    std::string selection_;
    std::function<bool()> idle_;
    bool blockWhenIdle_ = false;
    std::mutex lock_;
    std::condition_variable woken_;
    bool wakePending_ = false;
};

} // namespace win16::backend
