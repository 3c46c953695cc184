// The controls as a user feels them: a typed character to the repainted
// field, and the 4 KB report scrolled by one line to its repaint.
#include <benchmark/benchmark.h>

#include <string>

#include "win16/automation.h"
#include "win16/win16.h"

namespace {

LRESULT DialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    return DefDlgProc(hwnd, message, wParam, lParam);
}

HWND StartDialog() {
    win16::automation::StartHeadless(640, 480);
    WNDCLASS wc{};
    wc.lpfnWndProc = DialogProc;
    wc.cbWndExtra = DLGWINDOWEXTRA;
    wc.hbrBackground = GetStockObject(LTGRAY_BRUSH);
    wc.lpszClassName = "BenchDialog";
    RegisterClass(&wc);
    HWND dialog = CreateWindow("BenchDialog", "Bench", WS_POPUP | WS_CAPTION | WS_VISIBLE, 50, 50,
                               420, 300, 0, 0, 0, nullptr);
    win16::automation::RunUntilIdle();
    return dialog;
}

HFONT TemplateFont() {
    return CreateFont(-13, 0, 0, 0, FW_BOLD, 0, 0, 0, 0, 0, 0, 0, 0, "Arial");
}

std::string Report() {
    std::string text;
    for (int i = 1; text.size() < 4096; ++i)
        text += "Transiting Mars squares your natal Venus today, line " + std::to_string(i) +
                ", and the words wrap at the edge of the view.\r\n";
    return text;
}

// One character typed into a name field that already holds some text, through
// the queue as a user's key arrives, until the field is painted again.
void BM_TypeCharacterToRepaint(benchmark::State& state) {
    HWND dialog = StartDialog();
    HFONT font = TemplateFont();
    HWND edit = CreateWindow("EDIT", "Ada Lovelace", WS_CHILD | WS_VISIBLE | WS_BORDER, 20, 20, 246,
                             23, dialog, 701, 0, nullptr);
    SendMessage(edit, WM_SETFONT, font, TRUE);
    SetFocus(edit);
    win16::automation::RunUntilIdle();
    int n = 0;
    for (auto _ : state) {
        win16::automation::TypeText((++n & 15) ? "a" : "\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b");
        win16::automation::RunUntilIdle();
    }
    DeleteObject(font);
}
BENCHMARK(BM_TypeCharacterToRepaint)->Unit(benchmark::kMicrosecond);

// The report view (4 KB and more, word-wrapped) scrolled one line by its
// bar, down and back up, each to the repainted view.
void BM_ScrollReportOneLine(benchmark::State& state) {
    HWND dialog = StartDialog();
    HFONT font = TemplateFont();
    HWND view = CreateWindow("EDIT", "",
                             WS_CHILD | WS_VISIBLE | ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL |
                                 WS_VSCROLL,
                             4, 32, 392, 220, dialog, 101, 0, nullptr);
    SendMessage(view, WM_SETFONT, font, FALSE);
    std::string text = Report();
    SetWindowText(view, text.c_str());
    win16::automation::RunUntilIdle();
    bool down = true;
    for (auto _ : state) {
        SendMessage(view, WM_VSCROLL, down ? SB_LINEDOWN : SB_LINEUP, 0);
        UpdateWindow(view);
        down = !down;
    }
    state.counters["bytes"] = static_cast<double>(text.size());
    DeleteObject(font);
}
BENCHMARK(BM_ScrollReportOneLine)->Unit(benchmark::kMicrosecond);

// Setting the whole report, laid out again, to the repainted view.
void BM_SetReportText(benchmark::State& state) {
    HWND dialog = StartDialog();
    HFONT font = TemplateFont();
    HWND view =
        CreateWindow("EDIT", "", WS_CHILD | WS_VISIBLE | ES_MULTILINE | ES_READONLY | WS_VSCROLL, 4,
                     32, 392, 220, dialog, 101, 0, nullptr);
    SendMessage(view, WM_SETFONT, font, FALSE);
    std::string text = Report();
    for (auto _ : state) {
        SetWindowText(view, text.c_str());
        UpdateWindow(view);
    }
    DeleteObject(font);
}
BENCHMARK(BM_SetReportText)->Unit(benchmark::kMicrosecond);

} // namespace
