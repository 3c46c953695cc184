// The controls of the document windows paint themselves through their class
// procedure and then draw their chiselled frame; the date and time fields
// also filter what is typed into them.
#include "graphics/decorated_controls.h"

#include "graphics/date_key_filter.h"
#include "graphics/frames.h"
#include "resources/ids.h"

// The procedures below call through these slots without testing them, so a slot must be filled
// before a control of its class is given the new procedure.
WNDPROC OldEditProc = nullptr;
WNDPROC OldListBoxProc = nullptr;
WNDPROC OldStaticProc = nullptr;
WNDPROC OldComboProc = nullptr;

namespace {

constexpr int ReportViewTop = 32;
constexpr int Margin = 4;

// The horoscope text fills its window but for the margins, whatever the
// window's size.
void FitReportView(HWND view) {
    HWND parent = GetParent(view);
    RECT client, now;
    GetClientRect(parent, &client);
    GetWindowRect(view, &now);
    // The two points are the rectangle's corners, turned from screen into parent coordinates so
    // that they compare with wanted.
    MapWindowPoints(0, parent, reinterpret_cast<POINT*>(&now), 2);
    RECT wanted{Margin, ReportViewTop, client.right - Margin, client.bottom - Margin};
    // MoveWindow asks for a repaint, and painting leads back here, so moving only on a difference
    // ends the cycle. A client area of 400 by 300 wants {4, 32, 396, 296}, a view of 392 by 264.
    if (now.left != wanted.left || now.top != wanted.top || now.right != wanted.right ||
        now.bottom != wanted.bottom)
        MoveWindow(view, wanted.left, wanted.top, wanted.right - wanted.left,
                   wanted.bottom - wanted.top, TRUE);
    // The frame lies outside the view, so it is drawn on the parent's surface, after the move so
    // that it surrounds the new position.
    HDC surface = GetDC(parent);
    FrameControl(surface, parent, IDC_REPORT_VIEW);
    ReleaseDC(parent, surface);
}

LRESULT PaintEdit(HWND control, UINT message, WPARAM wParam, LPARAM lParam) {
    WORD id = static_cast<WORD>(GetDlgCtrlID(control));
    if (id == IDC_REPORT_VIEW)
        FitReportView(control);
    // The class procedure paints first, or it would paint over the frame. The frame then needs a
    // surface of its own from GetDC, as the paint pass is finished by then.
    LRESULT result = CallWindowProc(OldEditProc, control, message, wParam, lParam);
    // These two texts are framed from outside, on the parent's surface, by FrameControl.
    if (id == IDC_REPORT_VIEW || id == IDC_SUN_SIGN_TEXT)
        return result;
    HDC surface = GetDC(control);
    if (id == IDC_HOROSCOPE_DATE)
        DrawDateFieldFrame(surface, control);
    else
        DrawBevel(surface, control, nullptr);
    ReleaseDC(control, surface);
    return 0;
}

// The filter sees the length before the character goes in. Typing 2 after a lone 1 in a date field
// has length 1, so the text becomes 12 and then 12/. Both characters go straight to the class
// procedure, so the added separator isn't filtered itself.
LRESULT TypeIntoDateField(HWND control, WPARAM character, LPARAM lParam) {
    int length = GetWindowTextLength(control);
    switch (FilterDateKey(static_cast<WORD>(GetDlgCtrlID(control)), length,
                          static_cast<char>(character))) {
        case KeyVerdict::Refuse:
            MessageBeep(0);
            return 0;
        case KeyVerdict::Drop:
            return 0;
        case KeyVerdict::Pass:
            return CallWindowProc(OldEditProc, control, WM_CHAR, character, lParam);
        case KeyVerdict::PassWithSlash:
            CallWindowProc(OldEditProc, control, WM_CHAR, character, lParam);
            return CallWindowProc(OldEditProc, control, WM_CHAR, '/', lParam);
        case KeyVerdict::PassWithColon:
            CallWindowProc(OldEditProc, control, WM_CHAR, character, lParam);
            return CallWindowProc(OldEditProc, control, WM_CHAR, ':', lParam);
    }
    return 0;
}

// Paints through the class procedure, then the frame on the control's
// outline grown by `grow` pixels; the control's surface reaches onto the
// dialog around it.
LRESULT PaintFramed(WNDPROC classProc, int grow, HWND control, UINT message, WPARAM wParam,
                    LPARAM lParam) {
    CallWindowProc(classProc, control, message, wParam, lParam);
    RECT r;
    GetWindowRect(control, &r);
    // In the control's own client coordinates the outline may start below zero. A borderless
    // control of 100 by 20 with grow 4 gives {-4, -4, 104, 24}.
    MapWindowPoints(0, control, reinterpret_cast<POINT*>(&r), 2);
    RECT around{r.left - grow, r.top - grow, r.right + grow, r.bottom + grow};
    HDC surface = GetDC(control);
    DrawBevel(surface, control, &around);
    ReleaseDC(control, surface);
    return 0;
}

} // namespace

// Takes over painting, typing in the filtered fields and selection in the read-only texts; every
// other message must still reach the class procedure, which does the actual editing.
LRESULT EditControlProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam) {
    WORD id = static_cast<WORD>(GetDlgCtrlID(control));
    switch (message) {
        case WM_PAINT:
            return PaintEdit(control, message, wParam, lParam);
        case WM_CHAR:
            if (IsFilteredField(id))
                return TypeIntoDateField(control, wParam, lParam);
            break;
        case EM_SETSEL:
            // The read-only texts never show a selection when they get the focus.
            if (id == IDC_REPORT_VIEW || id == IDC_SUN_SIGN_TEXT)
                return 0;
            break;
    }
    return CallWindowProc(OldEditProc, control, message, wParam, lParam);
}

LRESULT StaticFrameProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_PAINT)
        return PaintFramed(OldStaticProc, Margin, control, message, wParam, lParam);
    return CallWindowProc(OldStaticProc, control, message, wParam, lParam);
}

LRESULT ListBoxFrameProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_PAINT)
        return PaintFramed(OldListBoxProc, Margin, control, message, wParam, lParam);
    return CallWindowProc(OldListBoxProc, control, message, wParam, lParam);
}

// With no growth the bevel lies on the combo box's own outer edge instead of around it.
LRESULT ComboFrameProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_PAINT)
        return PaintFramed(OldComboProc, 0, control, message, wParam, lParam);
    return CallWindowProc(OldComboProc, control, message, wParam, lParam);
}

void DecorateHoroscopeWindow(HWND window, HDC surface) {
    FrameControl(surface, window, IDC_REPORT_VIEW);
}

// The icon comes from the module that owns the window and sits at a fixed place in client pixels.
// An icon from LoadIcon is shared, so it isn't destroyed here. PaintEdit leaves the sun sign text
// bare, which is why its frame is drawn here.
void DecorateBirthInfoWindow(HWND window, HDC surface) {
    HINSTANCE instance = GetWindowWord(window, GWW_HINSTANCE);
    DrawIcon(surface, 6, 62, LoadIcon(instance, MAKEINTRESOURCE(IDI_PROGRAM)));
    FrameControl(surface, window, IDC_SUN_SIGN_TEXT);
}
