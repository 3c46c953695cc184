// A document window built from any bytes as its dialog template: the reading
// of the header and the items, the font, the units and the controls, on the
// headless screen inside the real program's frame.
#include <cstdlib>
#include <cstring>
#include <vector>

#include <win16/automation.h>
#include <win16/resource_table.h>
#include <win16/win16.h>

#include "dialogs/mdi_dialog.h"
#include "shell/shell.h"

namespace {

constexpr WORD FuzzTemplateId = 999;

void StartProgramOnce() {
    static bool started = false;
    if (started)
        return;
    started = true;
    char home[] = "/tmp/zodikon-fuzz-XXXXXX";
    if (::mkdtemp(home) != nullptr)
        ::setenv("ZODIKON_HOME", home, 1);
    win16::automation::StartHeadless(640, 480);
    // A template may name a missing bitmap: its message box is answered, so
    // that the run goes on.
    win16::automation::AnswerMessageBoxes(true);
    win16::automation::SetMessageStep(HandleLoopMessage);
    StartApplication(1);
    CreateFrameWindow(1, SW_SHOWNORMAL);
    win16::automation::RunUntilIdle();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const BYTE* data, std::size_t size) {
    StartProgramOnce();
    std::vector<BYTE> bytes(data, data + size);
    win16::ResourceEntry entry{5,       nullptr,      FuzzTemplateId,
                               nullptr, bytes.data(), static_cast<DWORD>(bytes.size())};
    win16::RegisterResourceTable(&entry, 1);
    HWND window = CreateMdiDialog(1, MAKEINTRESOURCE(FuzzTemplateId), MdiClientWindow, DIALOGPROC,
                                  MAKELONG(FrameWindow, FuzzTemplateId));
    if (window != 0) {
        AddOpenDialog(window, DIALOGPROC);
        win16::automation::RunUntilIdle(1000);
        if (IsWindow(window))
            SendMessage(MdiClientWindow, WM_MDIDESTROY, window, 0);
    }
    win16::automation::RunUntilIdle(1000);
    // An item without WS_CHILD is a top-level window owned by the frame, as
    // it would be on the real system, and lives until the frame goes: the
    // next input starts without it (each has a canvas of its own).
    for (const win16::automation::WindowInfo& w : win16::automation::ListWindows())
        if (w.parent == 0 && w.hwnd != FrameWindow && IsWindow(w.hwnd))
            DestroyWindow(w.hwnd);
    win16::automation::RunUntilIdle(1000);
    win16::UnregisterResourceTable(&entry);
    return 0;
}
