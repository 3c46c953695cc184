/*
 * Turns a script's text into settings and a list of actions, stopping at the first line that
 * fails. ParseScript cuts the text into lines and hands each one to ParseLine, which tries the
 * `type` form first, then splits the line into words and chooses by the first word. Setting lines
 * are accepted only while the action list is still empty, so the order of lines matters. Errors
 * travel back as strings, empty meaning success, and ParseScript puts the line number in front.
 */
#include "shell/shot/shot_script.h"

#include <cctype>
#include <charconv>
#include <sstream>
#include <string_view>

#include <win16/automation.h>
#include <win16/environment.h>
#include <win16/win16.h>

namespace shot {
namespace {

struct NamedKey {
    const char* name;
    int virtualKey;
};

// Matched without regard to case. "-" has to be listed because KeyOfName's one-character branch
// takes only letters and digits.
constexpr NamedKey kNamedKeys[] = {
    {"Tab", VK_TAB},       {"Enter", VK_RETURN},   {"Return", VK_RETURN},  {"Escape", VK_ESCAPE},
    {"Esc", VK_ESCAPE},    {"Space", VK_SPACE},    {"Backspace", VK_BACK}, {"Delete", VK_DELETE},
    {"Insert", VK_INSERT}, {"Home", VK_HOME},      {"End", VK_END},        {"PageUp", VK_PRIOR},
    {"PageDown", VK_NEXT}, {"Up", VK_UP},          {"Down", VK_DOWN},      {"Left", VK_LEFT},
    {"Right", VK_RIGHT},   {"Minus", VK_SUBTRACT}, {"-", VK_SUBTRACT},
};

bool SameText(const std::string& a, const char* b) {
    std::size_t i = 0;
    for (; i < a.size() && b[i] != '\0'; ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    // Both texts must end together: "Ta" against "Tab" stops at i = 2 with 'b' still unread, so
    // they differ.
    return i == a.size() && b[i] == '\0';
}

// The whole word must be the number: "12a", "+5", an empty word and a value too large for int all
// fail, while "-5" passes. On "12a" value has already become 12, so use it only after true.
bool ParseInt(const std::string& word, int& value) {
    const char* end = word.data() + word.size();
    auto [at, error] = std::from_chars(word.data(), end, value);
    return error == std::errc{} && at == end;
}

bool KeyOfName(const std::string& name, int& virtualKey) {
    if (name.size() == 1 && std::isalnum(static_cast<unsigned char>(name[0]))) {
        // The virtual key codes of letters and digits equal their uppercase ASCII codes, so "a"
        // gives 65.
        virtualKey = std::toupper(static_cast<unsigned char>(name[0]));
        return true;
    }
    // A lone "f" was taken as a letter above. "F10" gives VK_F1 + 9; "F13" fails the range and
    // falls through to the table, which does not know it.
    if (name.size() >= 2 && (name[0] == 'F' || name[0] == 'f')) {
        int number = 0;
        if (ParseInt(name.substr(1), number) && number >= 1 && number <= 12) {
            virtualKey = VK_F1 + number - 1;
            return true;
        }
    }
    for (const NamedKey& key : kNamedKeys) {
        if (SameText(name, key.name)) {
            virtualKey = key.virtualKey;
            return true;
        }
    }
    return false;
}

// The words of a line; a word in double quotes may hold blanks.
bool SplitWords(const std::string& line, std::vector<std::string>& words) {
    std::size_t i = 0;
    while (i < line.size()) {
        if (std::isspace(static_cast<unsigned char>(line[i]))) {
            ++i;
            continue;
        }
        std::string word;
        // A quote opens a quoted word only at the word's start; inside a bare word it is an
        // ordinary character. A closing quote ends the word even with no blank after it, so "ab"cd
        // makes two words, and "" makes one empty word.
        if (line[i] == '"') {
            std::size_t close = line.find('"', i + 1);
            if (close == std::string::npos)
                return false;
            word = line.substr(i + 1, close - i - 1);
            i = close + 1;
        } else {
            while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i])))
                word += line[i++];
        }
        words.push_back(word);
    }
    return true;
}

struct VerbName {
    const char* name;
    Verb verb;
};
constexpr VerbName kPointVerbs[] = {{"click", Verb::Click},
                                    {"dblclick", Verb::DoubleClick},
                                    {"press", Verb::Press},
                                    {"release", Verb::Release},
                                    {"move", Verb::Move}};

// One line into an action or a setting; an empty answer on success.
// `type TEXT`: the rest of the line after one blank, quotes and all.
bool ParseTypeLine(const std::string& line, int number, Script& script) {
    constexpr std::string_view verb = "type";
    // The character after the verb must be a blank, so "typed x" is not taken for `type`.
    if (line.compare(0, verb.size(), verb) != 0 ||
        (line.size() > verb.size() && !std::isspace(static_cast<unsigned char>(line[verb.size()]))))
        return false;
    Action action;
    action.line = number;
    action.verb = Verb::Type;
    // Exactly one blank is dropped: two blanks before "hi" leave " hi". A bare "type" gives an
    // empty text.
    action.text = line.size() > verb.size() ? line.substr(verb.size() + 1) : "";
    script.actions.push_back(action);
    return true;
}

std::string ParseLine(const std::string& line, int number, Script& script) {
    // Must come before SplitWords, which would reject a text holding a single quote mark, such as:
    // type 5" pipe
    if (ParseTypeLine(line, number, script))
        return "";
    std::vector<std::string> words;
    if (!SplitWords(line, words))
        return "a quote is not closed";
    if (words.empty())
        return ""; // blanks of other kinds only
    const std::string& verb = words[0];
    Action action;
    action.line = number;
    for (const VerbName& point : kPointVerbs) {
        if (verb == point.name) {
            if (words.size() != 3 || !ParseInt(words[1], action.x) || !ParseInt(words[2], action.y))
                return verb + " needs X and Y";
            action.verb = point.verb;
            script.actions.push_back(action);
            return "";
        }
    }
    if (verb == "hold") {
        // The button goes up by itself once the time has passed on the
        // program's clock, so that code that waits for the release ends; the
        // release message follows as an action of its own.
        if (words.size() != 4 || !ParseInt(words[1], action.x) || !ParseInt(words[2], action.y) ||
            !ParseInt(words[3], action.milliseconds) || action.milliseconds < 0 ||
            action.milliseconds > 600000)
            return "hold needs X, Y and 0-600000 milliseconds";
        // The same Action is stored twice: "hold 10 20 500" becomes Hold and then Release, both at
        // 10,20 and with the same line number.
        action.verb = Verb::Hold;
        script.actions.push_back(action);
        action.verb = Verb::Release;
        script.actions.push_back(action);
        return "";
    }
    if (verb == "key") {
        if (words.size() != 2 || !ParseKeyName(words[1], action.virtualKey, action.modifiers))
            return "unknown key";
        action.verb = Verb::Key;
    } else if (verb == "control") {
        // The control's id travels in x.
        if (words.size() != 2 || !ParseInt(words[1], action.x))
            return "control needs an id";
        action.verb = Verb::Control;
    } else if (verb == "menu") {
        if (words.size() != 3)
            return "menu needs the popup and the item";
        action.verb = Verb::Menu;
        action.menu = {words[1], words[2]};
    } else if (verb == "idle" && words.size() == 1) {
        action.verb = Verb::Idle;
    } else if (verb == "shot") {
        // Without a third word the scale keeps Action's default of 1.
        if (words.size() < 2 || words.size() > 3 ||
            (words.size() == 3 &&
             (!ParseInt(words[2], action.scale) || action.scale < 1 || action.scale > 8)))
            return "shot needs a file name and an optional scale 1-8";
        action.verb = Verb::Shot;
        action.text = words[1];
    } else if (verb == "dump" && words.size() == 1) {
        // Tested before the branches that check the arguments, so a late setting gets this message
        // even when its arguments are wrong too.
        action.verb = Verb::Dump;
    } else if ((verb == "home" || verb == "today" || verb == "screen") && !script.actions.empty()) {
        return verb + " must come before the first action";
    } else if (verb == "home" && words.size() == 2) {
        if (!win16::environment::ReadHome(words[1].c_str()))
            return "home needs a folder name of 1-120 characters, no control characters";
        script.settings.home = words[1];
        return "";
    } else if (verb == "today" && words.size() == 2) {
        // Filled only to check the date; the setting keeps the text as written.
        int year, month, day;
        if (!win16::environment::ReadDate(words[1].c_str(), year, month, day))
            return "today needs a date YYYY-MM-DD of the years 0001-9999";
        script.settings.today = words[1];
        return "";
    } else if (verb == "screen" && words.size() == 3) {
        using win16::environment::kMaxScreenSide, win16::environment::kMinScreenSide;
        // Both sides are checked before either is stored, so a rejected line leaves the settings
        // unchanged.
        int width = 0;
        int height = 0;
        if (!ParseInt(words[1], width) || !ParseInt(words[2], height) || width < kMinScreenSide ||
            height < kMinScreenSide || width > kMaxScreenSide || height > kMaxScreenSide)
            return "screen needs a width and a height of 64-4096";
        script.settings.width = width;
        script.settings.height = height;
        return "";
    } else {
        return "unknown line \"" + line + "\"";
    }
    // Only the branches from `key` to `dump` arrive here; settings and errors have already
    // returned.
    script.actions.push_back(action);
    return "";
}

} // namespace

// Strips modifier prefixes in any order, then looks up what is left. "Ctrl+Shift+Tab" loses
// "Ctrl+" in the first pass and "Shift+" in the second; the third finds nothing and ends the loop.
// The modifiers are written even when the key proves unknown.
bool ParseKeyName(const std::string& name, int& virtualKey, unsigned& modifiers) {
    modifiers = 0;
    std::string rest = name;
    struct Modifier {
        const char* prefix;
        unsigned bit;
    };
    const Modifier prefixes[] = {{"Shift+", win16::automation::kShift},
                                 {"Ctrl+", win16::automation::kControl},
                                 {"Alt+", win16::automation::kAlt}};
    for (bool found = true; found;) {
        found = false;
        for (const Modifier& modifier : prefixes) {
            std::size_t length = std::char_traits<char>::length(modifier.prefix);
            // Something must remain after the prefix, so "Shift+" alone stays whole and is then
            // unknown.
            if (rest.size() > length && SameText(rest.substr(0, length), modifier.prefix)) {
                modifiers |= modifier.bit;
                rest = rest.substr(length);
                found = true;
            }
        }
    }
    return KeyOfName(rest, virtualKey);
}

// After an error the result still holds the actions and settings of the lines before it, so look
// at error first.
ParseResult ParseScript(const std::string& text) {
    ParseResult result;
    std::istringstream lines(text);
    std::string line;
    // Blank and comment lines are counted too, so the reported number matches the script's text.
    for (int number = 1; std::getline(lines, line); ++number) {
        // getline leaves the '\r' of a CRLF ending, which `type` would otherwise keep as part of
        // its text.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        // '#' starts a comment only as the first character after the blanks; later in a line it is
        // ordinary text.
        std::size_t first = line.find_first_not_of(" \t");
        if (first == std::string::npos || line[first] == '#')
            continue;
        std::string error = ParseLine(line.substr(first), number, result.script);
        if (!error.empty()) {
            result.error = "line " + std::to_string(number) + ": " + error;
            return result;
        }
    }
    return result;
}

} // namespace shot
