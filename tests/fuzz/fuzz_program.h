// The real program on the headless screen for the fuzz targets that drive
// it: a private home folder, message boxes answered by their default
// button, and the program's own message step.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

#include <win16/automation.h>
#include <win16/win16.h>

#include "resources/ids.h"
#include "shell/shell.h"

namespace fuzz {

// The private folder that ZODIKON_HOME names, made on first use and removed
// at exit.
inline const std::string& HomeFolder() {
    static const std::string home = [] {
        char pattern[] = "/tmp/zodikon-fuzz-XXXXXX";
        static const std::string dir = ::mkdtemp(pattern) ? pattern : "/tmp";
        ::setenv("ZODIKON_HOME", dir.c_str(), 1);
        std::atexit([] { std::filesystem::remove_all(dir); });
        return dir;
    }();
    return home;
}

// A fresh start of the program: a new headless screen, the frame made and
// shown, run until it waits.
inline void StartProgram(int width = 640, int height = 480) {
    HomeFolder();
    // The last run's windows and shared objects go properly, so that a
    // target that starts often does not run out of handles.
    if (IsWindow(FrameWindow))
        DestroyWindow(FrameWindow);
    for (HGDIOBJ shared :
         {HGDIOBJ(FaceBrush), HGDIOBJ(ShadowPen), HGDIOBJ(HighlightPen), HGDIOBJ(BackgroundBrush)})
        if (shared != 0)
            DeleteObject(shared);
    win16::automation::StartHeadless(width, height);
    win16::automation::AnswerMessageBoxes(true);
    win16::automation::AdvanceTicksPerRead(1);
    win16::automation::SetMessageStep(HandleLoopMessage);
    StartApplication(1);
    CreateFrameWindow(1, SW_SHOWNORMAL);
    win16::automation::RunUntilIdle();
}

// What the program prints (zodikon-shot's dump) goes nowhere.
inline void SilenceOutput() {
    static const bool silenced = [] { return std::freopen("/dev/null", "w", stdout) != nullptr; }();
    (void)silenced;
}

} // namespace fuzz
