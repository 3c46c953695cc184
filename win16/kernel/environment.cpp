/*
 * Reads the program's settings from environment variables and refuses those it cannot use. The
 * start-up check runs each variable in a table through its parser, ends the program at the first
 * bad one, and otherwise makes the home folder absolute. The later getters read the environment
 * again through the same parsers, so both agree on what is valid. Parsers that hand back numbers
 * set them only on success.
 */
#include "win16/environment.h"

#include <charconv>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <unistd.h>

namespace win16::environment {
namespace {

// A whole number that is all of [text, end), without sign or blanks.
bool ReadNumber(const char* text, const char* end, int& value) {
    // from_chars alone would take a leading minus, so the first character must be a digit.
    if (text == end || *text < '0' || *text > '9')
        return false;
    auto [at, error] = std::from_chars(text, end, value);
    // A number too large for int comes back as an error, and "12a" stops short of the end; both
    // are refused.
    return error == std::errc{} && at == end;
}

bool InRange(int value, int low, int high) {
    return value >= low && value <= high;
}

bool IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int year, int month) {
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month must already be known to be 1-12, as it indexes the table. February has 29 days in
    // 2000 and 2024, but 28 in 1900.
    return month == 2 && IsLeapYear(year) ? 29 : days[month - 1];
}

// A variable, the test its value must pass, and the words that complete the message "NAME takes
// ...".
struct Setting {
    const char* name;
    bool (*usable)(const char* value);
    const char* accepted;
};

bool UsableScreen(const char* value) {
    int width, height;
    return ReadScreenSize(value, width, height);
}
bool UsableScale(const char* value) {
    int scale;
    return ReadScale(value, scale);
}
bool UsableDate(const char* value) {
    int year, month, day;
    return ReadDate(value, year, month, day);
}

const Setting kSettings[] = {
    {"ZODIKON_SCREEN", UsableScreen, "WIDTHxHEIGHT, each side 64-4096 pixels"},
    {"ZODIKON_SCALE", UsableScale, "a whole factor 1-8"},
    {"ZODIKON_TODAY", UsableDate, "a date YYYY-MM-DD of the years 0001-9999"},
    {"ZODIKON_DISPLAY", ReadDisplayName, "sdl, desktop or headless"},
    {"ZODIKON_HOME", ReadHome, "a folder name of 1-120 characters, no control characters"},
};

} // namespace

bool ReadScreenSize(const char* text, int& width, int& height) {
    // The split is at the first x, so "640x480x2" fails: its second part, "480x2", is not all
    // digits.
    const char* by = std::strchr(text, 'x');
    if (by == nullptr)
        return false;
    int w = 0, h = 0;
    if (!ReadNumber(text, by, w) || !ReadNumber(by + 1, by + 1 + std::strlen(by + 1), h) ||
        !InRange(w, kMinScreenSide, kMaxScreenSide) || !InRange(h, kMinScreenSide, kMaxScreenSide))
        return false;
    width = w;
    height = h;
    return true;
}

bool ReadScale(const char* text, int& scale) {
    int value = 0;
    if (!ReadNumber(text, text + std::strlen(text), value) || !InRange(value, kMinScale, kMaxScale))
        return false;
    scale = value;
    return true;
}

bool ReadDate(const char* text, int& year, int& month, int& day) {
    // The length is checked first, so that the fixed positions below lie within the text.
    if (std::strlen(text) != 10 || text[4] != '-' || text[7] != '-')
        return false;
    int y = 0, m = 0, d = 0;
    if (!ReadNumber(text, text + 4, y) || !ReadNumber(text + 5, text + 7, m) ||
        !ReadNumber(text + 8, text + 10, d))
        return false;
    // The order matters: DaysInMonth is reached only with a valid month. 2023-02-29 is refused
    // here, 2024-02-29 passes.
    if (y < 1 || !InRange(m, 1, 12) || !InRange(d, 1, DaysInMonth(y, m)))
        return false;
    year = y;
    month = m;
    day = d;
    return true;
}

bool ReadDisplayName(const char* text) {
    for (const char* name : {"sdl", "desktop", "headless"})
        if (std::strcmp(text, name) == 0)
            return true;
    return false;
}

bool ReadHome(const char* text) {
    const std::size_t length = std::strlen(text);
    if (length == 0 || length > static_cast<std::size_t>(kMaxHomeLength))
        return false;
    for (const char* c = text; *c != '\0'; ++c)
        if (static_cast<unsigned char>(*c) < 0x20 || *c == 0x7F)
            return false;
    return true;
}

// Unset and empty look the same to callers. The result is a copy, so it outlasts a later setenv of
// the same name.
std::string Variable(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

DisplayChoice DisplaySetting() {
    const std::string name = Variable("ZODIKON_DISPLAY");
    // An unset or unknown name falls through to Windows, as "sdl" does.
    return name == "headless"  ? DisplayChoice::Headless
           : name == "desktop" ? DisplayChoice::Desktop
                               : DisplayChoice::Windows;
}

int ScaleSetting() {
    int scale = 0;
    // 0 tells the caller that no usable scale is set.
    return ReadScale(Variable("ZODIKON_SCALE").c_str(), scale) ? scale : 0;
}

bool ScreenSetting(int& width, int& height) {
    return ReadScreenSize(Variable("ZODIKON_SCREEN").c_str(), width, height);
}

bool TodaySetting(int& year, int& month, int& day) {
    return ReadDate(Variable("ZODIKON_TODAY").c_str(), year, month, day);
}

std::string CheckSettings() {
    for (const Setting& setting : kSettings) {
        // An empty value is as good as none: the setting's default.
        const std::string value = Variable(setting.name);
        if (!value.empty() && !setting.usable(value.c_str()))
            return std::string(setting.name) + " takes " + setting.accepted;
    }
    return "";
}

// Fixes a relative home to the folder the program was started in, so that a later change of the
// working folder does not move it. If that folder cannot be found out, the setting stays relative.
void AnchorHome() {
    const std::string home = Variable("ZODIKON_HOME");
    if (home.empty() || home.front() == '/')
        return;
    char here[PATH_MAX];
    if (::getcwd(here, sizeof here) == nullptr)
        return;
    std::string absolute = here;
    // The root folder already ends in a slash; others need one before the name.
    if (absolute.back() != '/')
        absolute += '/';
    std::string_view rest = home;
    // From /games, "././save" becomes /games/save, while "../save" keeps its dots as
    // /games/../save.
    while (rest.starts_with("./"))
        rest.remove_prefix(2);
    absolute += rest;
    ::setenv("ZODIKON_HOME", absolute.c_str(), 1);
}

// To be called before the home setting is used, since a successful check is also what anchors it.
void ExitOnUnusableSettings(const char* program) {
    const std::string problem = CheckSettings();
    if (problem.empty()) {
        AnchorHome();
        return;
    }
    std::fprintf(stderr, "%s: %s\n", program, problem.c_str());
    std::exit(2);
}

} // namespace win16::environment
