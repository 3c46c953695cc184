// Whole zodikon-shot scripts run against the program, each line as the tool
// carries it out: clicks, a held press and its release, keys, typed text,
// controls, menu commands, dumps and screenshots. A line that cannot be done
// ends the script, as it ends the tool. After each script the button is let
// go, menus are left and the windows closed; the program starts afresh only
// when a script has closed it or asks for another screen.
//
// zodikon-shot's own source is compiled here, its entry renamed, so that the
// lines run through the tool's own code.
#define main ZodikonShotMain
#include "shell/shot/shot_main.cpp"
#undef main

#include <filesystem>

#include "fuzz_program.h"

namespace {

SIZE CurrentScreen{0, 0};

void StartFor(const shot::Settings& settings) {
    const SIZE wanted{settings.width.value_or(640), settings.height.value_or(480)};
    if (IsWindow(FrameWindow) && wanted.cx == CurrentScreen.cx && wanted.cy == CurrentScreen.cy)
        return;
    fuzz::StartProgram(wanted.cx, wanted.cy);
    CurrentScreen = wanted;
}

// What the tool would write anywhere is written into the private folder.
shot::Action Confined(shot::Action action) {
    if (action.verb == shot::Verb::Shot) {
        action.text = fuzz::HomeFolder() + "/shot.png";
        action.scale = 1;
    }
    return action;
}

// The next script starts with the button up, no menu open and no document
// window, in an empty home folder.
void Tidy(POINT lastPress) {
    automation::Release(lastPress.x, lastPress.y);
    automation::PressKey(VK_ESCAPE);
    automation::PressKey(VK_ESCAPE);
    automation::RunUntilIdle(20000);
    if (IsWindow(FrameWindow)) {
        WinHelp(FrameWindow, HelpFileName, HELP_QUIT, 0);
        CloseAllDocuments();
        automation::RunUntilIdle(20000);
    }
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(fuzz::HomeFolder(), error))
        std::filesystem::remove_all(entry.path(), error);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::SilenceOutput();
    const shot::ParseResult parsed =
        shot::ParseScript(std::string(reinterpret_cast<const char*>(data), size));
    if (!parsed.error.empty())
        return 0;
    StartFor(parsed.script.settings);
    automation::Date date{1994, 3, 15};
    if (parsed.script.settings.today)
        win16::environment::ReadDate(parsed.script.settings.today->c_str(), date.year, date.month,
                                     date.day);
    automation::SetDate(date);

    POINT lastPress{0, 0};
    for (const shot::Action& action : parsed.script.actions) {
        if (!IsWindow(FrameWindow))
            break; // the script closed the program
        if (action.verb == shot::Verb::Press)
            lastPress = POINT{action.x, action.y};
        try {
            Run(Confined(action));
        } catch (const ActionFailed&) {
            break;
        }
        automation::RunUntilIdle(20000);
    }
    Tidy(lastPress);
    return 0;
}
