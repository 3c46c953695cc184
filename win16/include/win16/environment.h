// The settings that a program on the layer takes from the environment
// (ZODIKON_SCREEN, ZODIKON_SCALE, ZODIKON_TODAY, ZODIKON_DISPLAY,
// ZODIKON_HOME): one reading of each value, shared by the start-up check and
// the code that uses it, so that no value reaches the program unchecked.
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

// The first setting of the environment whose value cannot be used, as one
// line that names it and says what it takes; empty when every one that is
// set can be used. A setting set to the empty text counts as not set.
std::string CheckSettings();

// Ends the process with status 2 and "PROGRAM: <the line>" on the standard
// error when CheckSettings finds a problem.
void ExitOnUnusableSettings(const char* program);

} // namespace win16::environment
