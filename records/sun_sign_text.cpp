/*
 * Shows the text for the natal Sun's sign, which it loads from a resource. BuildNatalChart fills
 * the chart first and leaves the field as it was when the date gives no chart.
 */
#include "records/sun_sign_text.h"

#include "ephemeris/chart.h"
#include "program/text_resources.h"
#include "resources/ids.h"

void ShowSunSignText(HWND window) {
    DWORD size = 0;
    const HGLOBAL text = LoadTextResource(SunSignTextName(), size);
    if (text == 0)
        return;
    const char* locked = static_cast<const char*>(LockResource(text));
    const DWORD length = TextLength(locked, size);
    SendDlgItemMessage(window, IDC_SUN_SIGN_TEXT, EM_LIMITTEXT, static_cast<WPARAM>(length), 0);
    // The resource's text ends within its stored size; copy it to end it for sure.
    HGLOBAL copy = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, length + 1);
    if (copy != 0) {
        char* buffer = static_cast<char*>(GlobalLock(copy));
        // Only the text's bytes are copied; the extra byte, zeroed by GMEM_ZEROINIT, ends the
        // string.
        for (DWORD i = 0; i < length; ++i)
            buffer[i] = locked[i];
        // The control keeps its own copy, so the buffer can go at once.
        SetDlgItemText(window, IDC_SUN_SIGN_TEXT, buffer);
        GlobalUnlock(copy);
        GlobalFree(copy);
    }
    FreeResource(text);
}

void BuildNatalChart(HWND window, const char* dateText) {
    if (BuildChartTable(dateText))
        ShowSunSignText(window);
}
