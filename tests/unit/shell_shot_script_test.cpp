// zodikon-shot's script reader: the verbs, the key names, the settings lines
// and the line number of the first mistake.
#include <gtest/gtest.h>

#include <win16/automation.h>
#include <win16/win16.h>

#include "shell/shot/shot_script.h"

namespace {

using shot::Verb;

TEST(ShotScript, ReadsEveryVerb) {
    shot::ParseResult result = shot::ParseScript("# a comment\n"
                                                 "click 10 20\n"
                                                 "dblclick 1 2\n"
                                                 "press 3 4\n"
                                                 "release 5 6\n"
                                                 "move 7 8\n"
                                                 "key Shift+Tab\n"
                                                 "type Mary  Smith\n"
                                                 "control 701\n"
                                                 "menu \"&File\" \"&New\"\n"
                                                 "\n"
                                                 "idle\n"
                                                 "shot out.png 2\n"
                                                 "dump\r\n");
    ASSERT_EQ(result.error, "");
    const auto& a = result.script.actions;
    // The fourteen lines give twelve actions, because the comment and the blank line make none.
    // The count is asserted since the checks below index the list.
    ASSERT_EQ(a.size(), 12u);
    EXPECT_EQ(a[0].verb, Verb::Click);
    EXPECT_EQ(a[0].x, 10);
    EXPECT_EQ(a[0].y, 20);
    EXPECT_EQ(a[0].line, 2);
    EXPECT_EQ(a[5].verb, Verb::Key);
    EXPECT_EQ(a[5].virtualKey, VK_TAB);
    EXPECT_EQ(a[5].modifiers, win16::automation::kShift);
    // Both spaces between the words are kept; the text is not split and joined again.
    EXPECT_EQ(a[6].text, "Mary  Smith");
    // The control's id is stored in x, the field that holds a position for the mouse verbs.
    EXPECT_EQ(a[7].x, 701);
    // The quotes bound the two words and are not part of them, while the '&' stays.
    EXPECT_EQ(a[8].menu, (std::vector<std::string>{"&File", "&New"}));
    EXPECT_EQ(a[9].line, 12);
    EXPECT_EQ(a[10].text, "out.png");
    EXPECT_EQ(a[10].scale, 2);
    // This line ends in "\r\n", so the carriage return must not become part of the verb.
    EXPECT_EQ(a[11].verb, Verb::Dump);
}

// A hold is a press that lets go by itself after its time, then the release.
TEST(ShotScript, AHoldIsAPressAndARelease) {
    shot::ParseResult result = shot::ParseScript("hold 30 40 1000\nidle\n");
    ASSERT_EQ(result.error, "");
    const auto& a = result.script.actions;
    // One hold line makes two actions, and idle is the third.
    ASSERT_EQ(a.size(), 3u);
    EXPECT_EQ(a[0].verb, Verb::Hold);
    EXPECT_EQ(a[0].milliseconds, 1000);
    EXPECT_EQ(a[1].verb, Verb::Release);
    EXPECT_EQ(a[1].x, 30);
    EXPECT_EQ(a[1].y, 40);
    // The release repeats the position of the hold and keeps its line number, although it is the
    // second action.
    EXPECT_EQ(a[1].line, 1);
}

TEST(ShotScript, KeyNames) {
    struct Case {
        const char* name;
        int virtualKey;
        unsigned modifiers;
    };
    // Modifiers are joined as bits, so Ctrl+Shift+Tab expects both. A small letter gives the code
    // of its capital, with no Shift added, and "Minus" is the key of the numeric pad.
    const Case cases[] = {
        {"Tab", VK_TAB, 0},
        {"Enter", VK_RETURN, 0},
        {"Escape", VK_ESCAPE, 0},
        {"Alt+F", 'F', win16::automation::kAlt},
        {"Ctrl+F4", VK_F4, win16::automation::kControl},
        {"Ctrl+Shift+Tab", VK_TAB, win16::automation::kControl | win16::automation::kShift},
        {"Down", VK_DOWN, 0},
        {"F1", VK_F1, 0},
        {"F12", VK_F12, 0},
        {"a", 'A', 0},
        {"7", '7', 0},
        {"Alt+Minus", VK_SUBTRACT, win16::automation::kAlt}};
    for (const Case& c : cases) {
        int virtualKey = 0;
        // The start value is one that no case expects, so a parser that leaves the modifiers alone
        // for a plain key is caught.
        unsigned modifiers = 99;
        ASSERT_TRUE(shot::ParseKeyName(c.name, virtualKey, modifiers)) << c.name;
        EXPECT_EQ(virtualKey, c.virtualKey) << c.name;
        EXPECT_EQ(modifiers, c.modifiers) << c.name;
    }
    // These are an empty name, a modifier with no key, the two numbers just outside F1 to F12, an
    // unknown modifier, and a known name with a letter too many.
    for (const char* bad : {"", "Alt+", "F13", "F0", "Hyper+A", "Tabs"}) {
        int virtualKey = 0;
        unsigned modifiers = 0;
        EXPECT_FALSE(shot::ParseKeyName(bad, virtualKey, modifiers)) << bad;
    }
}

TEST(ShotScript, SettingsComeBeforeTheFirstAction) {
    shot::ParseResult result =
        shot::ParseScript("home /tmp/h\ntoday 1994-03-15\nscreen 800 600\nidle\n");
    ASSERT_EQ(result.error, "");
    EXPECT_EQ(*result.script.settings.home, "/tmp/h");
    EXPECT_EQ(*result.script.settings.today, "1994-03-15");
    EXPECT_EQ(*result.script.settings.width, 800);
    EXPECT_EQ(*result.script.settings.height, 600);
    EXPECT_EQ(shot::ParseScript("idle\nscreen 800 600\n").error,
              "line 2: screen must come before the first action");
}

TEST(ShotScript, ReportsTheFirstBadLine) {
    struct Case {
        const char* script;
        const char* error;
    };
    const Case cases[] = {
        {"idle\nfly 1 2\nbogus\n", "line 2: unknown line \"fly 1 2\""},
        {"click 1\n", "line 1: click needs X and Y"},
        {"click 1 two\n", "line 1: click needs X and Y"},
        {"key Hyper\n", "line 1: unknown key"},
        {"menu \"&File\n", "line 1: a quote is not closed"},
        {"menu \"&File\"\n", "line 1: menu needs the popup and the item"},
        {"shot\n", "line 1: shot needs a file name and an optional scale 1-8"},
        {"shot a.png 9\n", "line 1: shot needs a file name and an optional scale 1-8"},
        {"screen 10 10\n", "line 1: screen needs a width and a height of 64-4096"},
        {"control x\n", "line 1: control needs an id"},
        {"today 2023-02-29\n", "line 1: today needs a date YYYY-MM-DD of the years 0001-9999"},
        {"today 1994-3-15\n", "line 1: today needs a date YYYY-MM-DD of the years 0001-9999"},
        {"home \"\"\n",
         "line 1: home needs a folder name of 1-120 characters, no control characters"},
        {"idle now\n", "line 1: unknown line \"idle now\""},
        {"hold 1 2\n", "line 1: hold needs X, Y and 0-600000 milliseconds"},
        {"hold 1 2 -5\n", "line 1: hold needs X, Y and 0-600000 milliseconds"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(shot::ParseScript(c.script).error, c.error) << c.script;
}

} // namespace

namespace {

// The text of a type line is the rest of the line as it stands: quotes are
// typed, not read as the bounds of a word.
TEST(ShotScript, TypeTakesTheRestOfTheLineQuotesAndAll) {
    struct Case {
        const char* script;
        const char* typed;
    };
    // Blanks before the verb are dropped and one space after it is the separator; what follows is
    // typed. So "  type  two" gives " two" with one space left, and a bare "type" is still an
    // action, with empty text.
    const Case cases[] = {{"type \"\n", "\""},
                          {"type say \"hi\n", "say \"hi"},
                          {"type \"a b\"\n", "\"a b\""},
                          {"type\n", ""},
                          {"  type  two\n", " two"}};
    for (const Case& c : cases) {
        shot::ParseResult result = shot::ParseScript(c.script);
        ASSERT_EQ(result.error, "") << c.script;
        ASSERT_EQ(result.script.actions.size(), 1u) << c.script;
        EXPECT_EQ(result.script.actions[0].verb, Verb::Type);
        EXPECT_EQ(result.script.actions[0].text, c.typed) << c.script;
    }
    // The verb must be a whole word: "typed" is not read as "type" with something after it.
    EXPECT_EQ(shot::ParseScript("typed x\n").error, "line 1: unknown line \"typed x\"");
}

TEST(ShotScript, BlankLinesOfAnyKindAreSkipped) {
    shot::ParseResult result = shot::ParseScript("\v\n \f\t\nidle\n");
    EXPECT_EQ(result.error, "");
    ASSERT_EQ(result.script.actions.size(), 1u);
    EXPECT_EQ(result.script.actions[0].line, 3);
}

} // namespace
