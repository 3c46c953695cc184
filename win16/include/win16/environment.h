// The settings that a program on the layer takes from the environment
// (ZODIKON_SCREEN, ZODIKON_SCALE, ZODIKON_TODAY, ZODIKON_DISPLAY,
// ZODIKON_HOME) and the desktop's own variables (DISPLAY, HOME, XDG_...):
// the one reader of the environment, shared by the start-up check and the
// code that uses each value, so that no value reaches the program unchecked.
// Not part of the program's API (win16.h leaves it out).
#pragma once

#include <string>

namespace win16::environment {

// The virtual screen that zodikon-shot may be given, in pixels each way.
constexpr int kMinScreenSide = 64;
constexpr int kMaxScreenSide = 4096;
// The pixel enlargement of the real windows.
constexpr int kMinScale = 1;
constexpr int kMaxScale = 8;
// A home folder leaves room for a record's file name within the 143
// characters that the program keeps of a record's path.
constexpr int kMaxHomeLength = 120;

// "WIDTHxHEIGHT", each side kMinScreenSide-kMaxScreenSide.
bool ReadScreenSize(const char* text, int& width, int& height);
// A whole factor kMinScale-kMaxScale.
bool ReadScale(const char* text, int& scale);
// "YYYY-MM-DD", a day of the Gregorian calendar in the years 1-9999.
bool ReadDate(const char* text, int& year, int& month, int& day);
// "sdl", "desktop" or "headless".
bool ReadDisplayName(const char* text);
// A folder name of 1-kMaxHomeLength characters without control characters.
bool ReadHome(const char* text);

// The value of an environment variable; empty when it is not set.
std::string Variable(const char* name);

// Each setting as the layer uses it. A setting that is not set, or set to
// something it cannot use, gives its default (the start-up check has
// refused the latter already).
enum class DisplayChoice {
    Windows,  // one window on the desktop per top-level window ("sdl", the default)
    Desktop,  // the whole virtual screen in one window
    Headless, // nobody sees it: tests and screenshots
};
DisplayChoice DisplaySetting();
// ZODIKON_SCALE; 0 when not set: follow the display.
int ScaleSetting();
// ZODIKON_SCREEN; false when not set.
bool ScreenSetting(int& width, int& height);
// ZODIKON_TODAY; false when not set.
bool TodaySetting(int& year, int& month, int& day);

// The first setting of the environment whose value cannot be used, as one
// line that names it and says what it takes; empty when every one that is
// set can be used. A setting set to the empty text counts as not set.
std::string CheckSettings();

// Ends the process with status 2 and "PROGRAM: <the line>" on the standard
// error when CheckSettings finds a problem; otherwise anchors the home.
void ExitOnUnusableSettings(const char* program);

// A relative ZODIKON_HOME made absolute, from the current directory: the
// paths that the program stores (the "Files" entries) then lead to the same
// files from wherever it runs next.
void AnchorHome();

} // namespace win16::environment
