// The settings from the environment: what each one takes, and the one-line
// message that names the first one whose value cannot be used.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "win16/environment.h"

namespace {

// Every variable the tests set must be listed here, because the fixture clears only these.
constexpr const char* kNames[] = {"ZODIKON_SCREEN", "ZODIKON_SCALE", "ZODIKON_TODAY",
                                  "ZODIKON_DISPLAY", "ZODIKON_HOME"};

class Environment : public ::testing::Test {
  protected:
    // Variables inherited from the shell that runs the tests would otherwise reach CheckSettings
    // and change its answer.
    void SetUp() override {
        for (const char* name : kNames)
            ::unsetenv(name);
    }
    // Clears again, so that no setting reaches tests outside this fixture.
    void TearDown() override { SetUp(); }
};

TEST_F(Environment, EachSettingTakesItsValuesOnly) {
    struct Case {
        const char* name;
        const char* value;
        bool usable;
    };
    // The sides of a screen run from 64 to 4096, and the huge values must be refused without
    // overflowing: the one with twenty nines does not even fit 64 bits. Dates follow the Gregorian
    // rule, so 1900 has no 29 February. "-202-12-20" is as long as a proper date, so its length
    // alone cannot rule it out.
    const Case cases[] = {
        {"ZODIKON_SCREEN", "640x480", true},
        {"ZODIKON_SCREEN", "64x4096", true},
        {"ZODIKON_SCREEN", "63x480", false},
        {"ZODIKON_SCREEN", "100000x100000", false},
        {"ZODIKON_SCREEN", "2147483647x2147483647", false},
        {"ZODIKON_SCREEN", "99999999999999999999x480", false},
        {"ZODIKON_SCREEN", "-2147483648x1", false},
        {"ZODIKON_SCREEN", "+640x480", false},
        {"ZODIKON_SCREEN", "640 x480", false},
        {"ZODIKON_SCREEN", "640x480x2", false},
        {"ZODIKON_SCREEN", "640x", false},
        {"ZODIKON_SCREEN", "640", false},
        {"ZODIKON_SCALE", "1", true},
        {"ZODIKON_SCALE", "8", true},
        {"ZODIKON_SCALE", "0", false},
        {"ZODIKON_SCALE", "9", false},
        {"ZODIKON_SCALE", "2x", false},
        {"ZODIKON_SCALE", "-1", false},
        {"ZODIKON_TODAY", "2026-12-20", true},
        {"ZODIKON_TODAY", "2024-02-29", true},
        {"ZODIKON_TODAY", "0001-01-01", true},
        {"ZODIKON_TODAY", "2023-02-29", false},
        {"ZODIKON_TODAY", "1900-02-29", false},
        {"ZODIKON_TODAY", "2026-04-31", false},
        {"ZODIKON_TODAY", "2026-13-01", false},
        {"ZODIKON_TODAY", "0000-01-01", false},
        {"ZODIKON_TODAY", "2026-1-20", false},
        {"ZODIKON_TODAY", "2026-12-20x", false},
        {"ZODIKON_TODAY", "-202-12-20", false},
        {"ZODIKON_DISPLAY", "sdl", true},
        {"ZODIKON_DISPLAY", "desktop", true},
        {"ZODIKON_DISPLAY", "headless", true},
        {"ZODIKON_DISPLAY", "Headless", false},
        {"ZODIKON_DISPLAY", "x11", false},
        {"ZODIKON_HOME", "/tmp/zodikon home", true},
        {"ZODIKON_HOME", "relative/home", true},
        {"ZODIKON_HOME", "/tmp/line\nbreak", false},
    };
    for (const Case& c : cases) {
        // CheckSettings names the first setting it cannot use, so a bad value left from the
        // previous case would be reported in place of this one.
        SetUp();
        ::setenv(c.name, c.value, 1);
        const std::string problem = win16::environment::CheckSettings();
        if (c.usable) {
            EXPECT_EQ(problem, "") << c.name << "=" << c.value;
        } else {
            // Searching backwards from position 0 can only match at the very start, so this tests
            // that the message begins with the setting's name.
            EXPECT_EQ(problem.rfind(std::string(c.name) + " takes ", 0), 0u)
                << c.name << "=" << c.value << ": " << problem;
            // Matters most for the home with a line break in it, which must not carry the break
            // into the message.
            EXPECT_EQ(problem.find('\n'), std::string::npos) << problem;
        }
    }
}

TEST_F(Environment, HomeLeavesRoomForARecordPath) {
    // The limit is inclusive: a path of exactly this length passes and one character more is
    // refused.
    const std::string longest(win16::environment::kMaxHomeLength, 'h');
    ::setenv("ZODIKON_HOME", longest.c_str(), 1);
    EXPECT_EQ(win16::environment::CheckSettings(), "");
    ::setenv("ZODIKON_HOME", (longest + "h").c_str(), 1);
    EXPECT_NE(win16::environment::CheckSettings(), "");
}

TEST_F(Environment, EmptyValuesAreUnsetAndTheMessageSaysWhatIsTaken) {
    // All five are set to nothing at once; an empty string would be an invalid size, scale or date
    // if it were not treated as unset.
    for (const char* name : kNames)
        ::setenv(name, "", 1);
    EXPECT_EQ(win16::environment::CheckSettings(), "");
    ::setenv("ZODIKON_SCREEN", "100000x100000", 1);
    EXPECT_EQ(win16::environment::CheckSettings(),
              "ZODIKON_SCREEN takes WIDTHxHEIGHT, each side 64-4096 pixels");
}

TEST_F(Environment, ReadersGiveTheValues) {
    // Everything starts at zero, a value none of the checks expect, so a reader that returned true
    // without storing its result would fail.
    int width = 0, height = 0, scale = 0, year = 0, month = 0, day = 0;
    ASSERT_TRUE(win16::environment::ReadScreenSize("800x600", width, height));
    EXPECT_EQ(width, 800);
    EXPECT_EQ(height, 600);
    ASSERT_TRUE(win16::environment::ReadScale("3", scale));
    EXPECT_EQ(scale, 3);
    ASSERT_TRUE(win16::environment::ReadDate("1994-07-04", year, month, day));
    EXPECT_EQ(year, 1994);
    EXPECT_EQ(month, 7);
    EXPECT_EQ(day, 4);
}

} // namespace
