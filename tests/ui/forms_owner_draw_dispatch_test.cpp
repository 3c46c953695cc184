// The document windows hand each owner-drawn button's drawing to the picture
// of that button: the back arrow is never drawn as the forward one, nor the
// horoscope button as the birthplace button.
#include <vector>

#include "dialogs/owner_draw.h"
#include "horoscope_program.h"
#include "resources/ids.h"
#include "shell/shell.h"

namespace ui {
namespace {

using DrawProc = void (*)(const DRAWITEMSTRUCT*);

class OwnerDrawDispatchTest : public HoroscopeProgramTest {};

// The control's client pixels after one complete drawing by draw, or by the
// window's procedure when draw is null, over a black control.
std::vector<COLORREF> DrawnPixels(HWND window, HWND control, DrawProc draw) {
    DRAWITEMSTRUCT item{};
    item.CtlType = ODT_BUTTON;
    item.CtlID = static_cast<UINT>(GetDlgCtrlID(control));
    item.itemAction = ODA_DRAWENTIRE;
    item.hwndItem = control;
    GetClientRect(control, &item.rcItem);
    item.hDC = GetDC(control);
    FillRect(item.hDC, &item.rcItem, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    if (draw != nullptr)
        draw(&item);
    else
        SendMessage(window, WM_DRAWITEM, item.CtlID, reinterpret_cast<LPARAM>(&item));
    std::vector<COLORREF> pixels;
    for (int y = 0; y < item.rcItem.bottom; ++y)
        for (int x = 0; x < item.rcItem.right; ++x)
            pixels.push_back(GetPixel(item.hDC, x, y));
    ReleaseDC(control, item.hDC);
    return pixels;
}

TEST_F(OwnerDrawDispatchTest, EachButtonIsDrawnWithItsOwnPicture) {
    SavePeople({{"Mary Smith", "12/25/60"}});
    StartProgram();
    ASSERT_NE(Horoscope(), 0);
    const HWND info = Document(IDM_BIRTH_INFO);
    ASSERT_NE(info, 0);
    struct Case {
        HWND window;
        WORD id;
        DrawProc own;
        DrawProc other; // the look-alike it must not be drawn with
    };
    const Case cases[] = {
        {Horoscope(), IDC_DAY_BACK, DrawDownArrowButton, DrawUpArrowButton},
        {Horoscope(), IDC_DAY_FORWARD, DrawUpArrowButton, DrawDownArrowButton},
        {info, IDC_HOROSCOPE_BUTTON, DrawHoroscopeButton, DrawBirthplaceButton},
        {info, IDC_BIRTHPLACE_BUTTON, DrawBirthplaceButton, DrawHoroscopeButton},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        SendMessage(MdiClientWindow, WM_MDIACTIVATE, c.window, 0);
        Settle();
        const HWND control = GetDlgItem(c.window, c.id);
        ASSERT_NE(control, 0);
        const std::vector<COLORREF> own = DrawnPixels(c.window, control, c.own);
        ASSERT_NE(DrawnPixels(c.window, control, c.other), own) << "the two pictures differ";
        EXPECT_EQ(DrawnPixels(c.window, control, nullptr), own);
    }
}

} // namespace
} // namespace ui
