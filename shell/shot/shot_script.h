// zodikon-shot's scripts: one action a line, read completely before the
// program starts so that a mistyped line is reported before anything runs.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace shot {

enum class Verb {
    Click,
    DoubleClick,
    Press,
    Hold, // the press of `hold`; a Release action follows it
    Release,
    Move,
    Key,
    Type,
    Control,
    Menu,
    Idle,
    Shot,
    Dump
};

struct Action {
    int line = 0;
    Verb verb = Verb::Idle;
    int x = 0;
    int y = 0;
    int virtualKey = 0;
    unsigned modifiers = 0;
    int scale = 1;
    int milliseconds = 0;          // hold
    std::string text;              // type, shot
    std::vector<std::string> menu; // menu: the popup's text, then the item's
};

// What the script's setting lines (before the first action) ask for.
struct Settings {
    std::optional<std::string> home;
    std::optional<std::string> today; // YYYY-MM-DD
    std::optional<int> width;
    std::optional<int> height;
};

struct Script {
    Settings settings;
    std::vector<Action> actions;
};

// The script, or the first problem as "line N: ...".
struct ParseResult {
    Script script;
    std::string error;
};
ParseResult ParseScript(const std::string& text);

// A key name such as "Tab", "Shift+Tab", "Alt+F", "Ctrl+F4"; false when unknown.
bool ParseKeyName(const std::string& name, int& virtualKey, unsigned& modifiers);

} // namespace shot
