// The owner-drawn controls. The picture buttons go by the item action alone:
// a complete drawing shows the quiet picture, a focus change the lit one on a
// raised frame, a selection change the lit one on a pressed frame.
#include "dialogs/owner_draw.h"

#include <cstring>
#include <string>

#include "graphics/bitmaps.h"
#include "graphics/frames.h"
#include "program/program.h"

namespace {

constexpr int ListItemTextSize = 64;
constexpr int ListTextGap = 3;

void DrawPictureButton(const DRAWITEMSTRUCT* item, LPCSTR quiet, LPCSTR lit) {
    UINT action = item->itemAction;
    if (action != ODA_DRAWENTIRE && action != ODA_FOCUS && action != ODA_SELECT)
        return;
    FillRect(item->hDC, &item->rcItem, FaceBrush);
    if (action == ODA_SELECT)
        DrawPressedButtonFrame(item->hDC, item->hwndItem);
    else
        DrawRaisedButtonFrame(item->hDC, item->hwndItem);
    DrawBitmap(item->hDC, item->hwndItem, action == ODA_DRAWENTIRE ? quiet : lit, 0, 0, TRUE);
}

// The item's text, cut to what the item buffer holds.
void ListItemText(const DRAWITEMSTRUCT* item, char (&text)[ListItemTextSize]) {
    LRESULT length = SendMessage(item->hwndItem, LB_GETTEXTLEN, item->itemID, 0);
    if (length <= 0)
        return;
    std::string whole(static_cast<size_t>(length) + 1, '\0');
    SendMessage(item->hwndItem, LB_GETTEXT, item->itemID, reinterpret_cast<LPARAM>(whole.data()));
    std::strncpy(text, whole.c_str(), ListItemTextSize - 1);
}

} // namespace

void DrawHoroscopeButton(const DRAWITEMSTRUCT* item) {
    DrawPictureButton(item, "MsgOff", "MsgOn");
}

void DrawBirthplaceButton(const DRAWITEMSTRUCT* item) {
    DrawPictureButton(item, "Place", "Placeon");
}

// The upper arrow stays white after a press until it is drawn afresh.
void DrawUpArrowButton(const DRAWITEMSTRUCT* item) {
    switch (item->itemAction) {
        case ODA_DRAWENTIRE:
        case ODA_FOCUS:
            DrawBitmap(item->hDC, item->hwndItem, "Left", 3, 2, TRUE);
            DrawUpArrowFrame(item->hDC, &item->rcItem);
            break;
        case ODA_SELECT:
            DrawBitmap(item->hDC, item->hwndItem, "Leftd", 3, 2, TRUE);
            break;
    }
}

// The lower arrow is white only while it is held down.
void DrawDownArrowButton(const DRAWITEMSTRUCT* item) {
    switch (item->itemAction) {
        case ODA_DRAWENTIRE:
        case ODA_FOCUS:
            DrawBitmap(item->hDC, item->hwndItem, "Right", 3, 0, TRUE);
            DrawDownArrowFrame(item->hDC, &item->rcItem);
            break;
        case ODA_SELECT:
            DrawBitmap(item->hDC, item->hwndItem,
                       (item->itemState & ODS_SELECTED) ? "Rightd" : "Right", 3, 0, TRUE);
            break;
    }
}

void DrawFileListItem(const DRAWITEMSTRUCT* item) {
    char text[ListItemTextSize] = "";
    ListItemText(item, text);
    bool selected = (item->itemState & ODS_SELECTED) != 0;
    SetTextColor(item->hDC, selected ? ListSelectedTextColour : ListTextColour);
    SetBkColor(item->hDC, selected ? ListSelectedBackColour : ListBackColour);
    const RECT& r = item->rcItem;
    ExtTextOut(item->hDC, r.left + IconWidth + ListTextGap, r.top + ListTextOffset, ETO_OPAQUE, &r,
               text, static_cast<UINT>(std::strlen(text)), nullptr);
    DrawIcon(item->hDC, r.left, r.top, ListIcon);
    if ((item->itemAction & ODA_FOCUS) && (item->itemState & ODS_FOCUS))
        DrawFocusRect(item->hDC, &r);
}
