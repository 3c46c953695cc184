// Any bytes as the help file that the viewer shows: opened at its contents
// and at a topic by title, laid out at its own, a narrow and a tiny size,
// scrolled by the keys, its jumps followed by clicks over the text, and its
// buttons pressed; then closed.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "fuzz_program.h"
#include "user/help/help_file.h"

namespace {

namespace automation = win16::automation;

void ClickButton(HWND viewer, const char* text) {
    for (const automation::WindowInfo& w : automation::ListWindows())
        if (w.parent == viewer && w.text == text) {
            automation::Click((w.rect.left + w.rect.right) / 2, (w.rect.top + w.rect.bottom) / 2);
            automation::RunUntilIdle(20000);
        }
}

// Clicks down the middle and the left of the text, where the jumps lie.
void ClickOverText(HWND viewer) {
    RECT r;
    GetWindowRect(viewer, &r);
    for (int y = r.top + 60; y < std::min(r.bottom, r.top + 200); y += 17) {
        automation::Click(r.left + 30, y);
        automation::Click((r.left + r.right) / 2, y);
        automation::RunUntilIdle(20000);
    }
}

void PressKeys() {
    for (int key : {VK_NEXT, VK_DOWN, VK_END, VK_UP, VK_PRIOR, VK_HOME, VK_BACK, VK_TAB, VK_RETURN})
        automation::PressKey(key);
    automation::RunUntilIdle(20000);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The clicks over a small viewer land on the frame too, whose menus may
    // close it: the next input starts the program again.
    if (!IsWindow(FrameWindow))
        fuzz::StartProgram();
    const HWND owner = FrameWindow;
    const std::string path = fuzz::HomeFolder() + "/fuzz.hlp";
    if (FILE* file = std::fopen(path.c_str(), "wb")) {
        std::fwrite(data, 1, size, file);
        std::fclose(file);
    }
    WinHelp(owner, path.c_str(), HELP_INDEX, 0);
    automation::RunUntilIdle(20000);
    const auto file =
        win16::user::help::ParseHelpFile(std::string(reinterpret_cast<const char*>(data), size));
    // A file without topics opens no viewer: one found then is another's,
    // such as the program's own help, opened by a click on its menu.
    const HWND viewer = file.topics.empty() ? 0 : automation::FindByClass("#HelpViewer");
    if (viewer != 0) {
        const std::string& last = file.topics.back().title;
        WinHelp(owner, path.c_str(), HELP_KEY, reinterpret_cast<LPARAM>(last.c_str()));
        automation::RunUntilIdle(20000);
        for (SIZE s : {SIZE{0, 0}, SIZE{180, 400}, SIZE{40, 30}}) {
            if (s.cx != 0)
                MoveWindow(viewer, 0, 0, s.cx, s.cy, TRUE);
            automation::RunUntilIdle(20000);
            PressKeys();
            ClickOverText(viewer);
            for (const char* button : {">>", "<<", "&Back", "&Contents"})
                ClickButton(viewer, button);
        }
    }
    WinHelp(owner, path.c_str(), HELP_QUIT, 0);
    automation::RunUntilIdle(20000);
    return 0;
}
