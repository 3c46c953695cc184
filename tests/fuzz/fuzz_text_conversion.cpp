// Any bytes as text from the desktop (typed, pasted, a selection), turned
// from UTF-8 into the program's Windows-1252 and back: the result holds no
// NUL, and every text of the program's own characters comes back from
// UTF-8 as it went. The converted text is then pasted into an edit field and
// typed into it, as the desktop's text arrives.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "backend/backend.h"
#include "backend/windows_1252.h"
#include "fuzz_program.h"

namespace {

namespace automation = win16::automation;

HWND TheField() {
    static const HWND field = [] {
        fuzz::StartProgram();
        WNDCLASS wc{};
        wc.lpfnWndProc = DefWindowProc;
        wc.lpszClassName = "FuzzTextHost";
        RegisterClass(&wc);
        const HWND host = CreateWindow("FuzzTextHost", "Text", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 10,
                                       10, 300, 200, 0, 0, 0, nullptr);
        const HWND edit = CreateWindow("EDIT", "", WS_CHILD | WS_VISIBLE | ES_MULTILINE, 0, 0, 280,
                                       150, host, 1, 0, nullptr);
        SetFocus(edit);
        automation::RunUntilIdle();
        return edit;
    }();
    return field;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using win16::backend::Utf8ToWindows1252, win16::backend::Windows1252ToUtf8;
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const std::string program = Utf8ToWindows1252(bytes);
    if (program.find('\0') != std::string::npos)
        std::abort();
    if (Utf8ToWindows1252(Windows1252ToUtf8(program)) != program)
        std::abort();
    std::string withoutNul;
    for (char c : bytes)
        if (c != '\0')
            withoutNul += c;
    if (Utf8ToWindows1252(Windows1252ToUtf8(withoutNul)) != withoutNul)
        std::abort();

    const HWND field = TheField();
    SetWindowText(field, "");
    win16::backend::Current().setClipboardText(program);
    SendMessage(field, WM_PASTE, 0, 0);
    automation::TypeText(program.substr(0, 64));
    automation::RunUntilIdle(20000);
    return 0;
}
