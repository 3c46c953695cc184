// The compiled templates and menu, read back from the linked resources and
// compared with the windows' control tables.
#include <gtest/gtest.h>

#include <win16/resource.h>

#include "resources/ids.h"
#include "template_reader.h"

namespace {

// Styles, with their documented values.
constexpr std::uint32_t WS_POPUP = 0x80000000, WS_CHILD = 0x40000000, WS_VISIBLE = 0x10000000,
                        WS_DISABLED = 0x08000000, WS_CAPTION = 0x00C00000, WS_BORDER = 0x00800000,
                        WS_VSCROLL = 0x00200000, WS_SYSMENU = 0x00080000, WS_GROUP = 0x00020000,
                        WS_TABSTOP = 0x00010000;
// The dialog test builds its expected style from these two and the window flags above. DS_SETFONT
// also decides whether a template stores a point size and face name at all.
constexpr std::uint32_t DS_SETFONT = 0x40, DS_MODALFRAME = 0x80;
constexpr std::uint32_t ES_CENTER = 0x1, ES_MULTILINE = 0x4, ES_READONLY = 0x800;
constexpr std::uint32_t BS_DEFPUSHBUTTON = 0x1, BS_OWNERDRAW = 0xB;
constexpr std::uint32_t LBS_NOTIFY = 0x1, LBS_OWNERDRAWFIXED = 0x10, LBS_HASSTRINGS = 0x40;
constexpr std::uint32_t SS_LEFT = 0;
constexpr std::uint8_t BUTTON = 0x80, EDIT = 0x81, STATIC = 0x82, LISTBOX = 0x83;
constexpr std::uint16_t NO_ID = 0xFFFF;

// These combinations already hold WS_CHILD and WS_VISIBLE, because the comparison is made on the
// complete stored style. A row that needs a hidden control takes the bit away again, as kField &
// ~WS_VISIBLE does for the spare fields.
constexpr std::uint32_t kShown = WS_CHILD | WS_VISIBLE;
constexpr std::uint32_t kField = kShown | WS_BORDER | WS_TABSTOP;
constexpr std::uint32_t kLabel = kShown | WS_GROUP | SS_LEFT;
constexpr std::uint32_t kPush = kShown | WS_TABSTOP;
constexpr std::uint32_t kFileList =
    kShown | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS | LBS_NOTIFY | WS_VSCROLL | WS_TABSTOP;

// One row for one control. Rows are matched with the template by position, not by id, so their
// order must be the order in the template. Labels share NO_ID and could not be told apart by id.
struct ExpectedControl {
    std::uint16_t id;
    std::uint8_t classCode;
    std::uint32_t style;
    int x, y, width, height;
    const char* text;
};

// The style is written as one number here, and the test also builds it from named flags, so a
// wrong digit in this table is noticed even if the template has the same one.
struct ExpectedDialog {
    int resource;
    std::uint32_t style;
    int x, y, width, height;
    const char* caption;
    std::vector<ExpectedControl> controls;
};

// 0x80C800C0 is WS_POPUP 0x80000000, WS_CAPTION 0x00C00000, WS_SYSMENU 0x00080000, DS_MODALFRAME
// 0x80 and DS_SETFONT 0x40. The horoscope dialog has 0x80C000C0, which is the same without
// WS_SYSMENU. An empty control list means that the template must hold no controls.
const std::vector<ExpectedDialog> kDialogs = {
    {IDD_BIRTH_INFO,
     0x80C800C0,
     5,
     15,
     188,
     111,
     "Birth Information",
     {{IDC_NAME, EDIT, kField, 34, 6, 123, 12, ""},
      {IDC_BIRTH_DATE, EDIT, kField, 70, 18, 38, 12, ""},
      {IDC_BIRTH_TIME, EDIT, kField, 135, 18, 22, 12, ""},
      {IDC_BIRTHPLACE_BUTTON, BUTTON, kShown | BS_OWNERDRAW | WS_TABSTOP, 34, 30, 123, 12, "&L"},
      {IDC_HOROSCOPE_BUTTON, BUTTON, kShown | BS_OWNERDRAW | WS_TABSTOP, 34, 42, 123, 12, "&L"},
      {IDC_SUN_SIGN_TEXT, EDIT, kShown | ES_MULTILINE | ES_READONLY | WS_VSCROLL | WS_TABSTOP, 4,
       57, 178, 48, ""},
      {NO_ID, STATIC, kLabel, 12, 8, 20, 8, "Name"},
      {NO_ID, STATIC, kLabel, 36, 20, 32, 8, "Birth Date"},
      {NO_ID, STATIC, kLabel, 117, 20, 16, 8, "Time"}}},
    {IDD_HOROSCOPE,
     0x80C000C0,
     17,
     18,
     200,
     112,
     "",
     {{NO_ID, STATIC, kLabel, 3, 3, 137, 8, "You can enter another date, If you'd like to."},
      {IDC_HOROSCOPE_DATE, EDIT, kField, 143, 1, 38, 12, ""},
      {IDC_DAY_FORWARD, BUTTON, kShown | BS_OWNERDRAW, 180, 1, 12, 6, ""},
      {IDC_DAY_BACK, BUTTON, kShown | BS_OWNERDRAW, 180, 6, 12, 6, ""},
      {IDC_SPARE_FIELD_1, EDIT, kField & ~WS_VISIBLE, 4, 98, 20, 12, ""},
      {IDC_SPARE_FIELD_2, EDIT, kField & ~WS_VISIBLE, 28, 98, 20, 12, ""},
      {IDC_SPARE_FIELD_3, EDIT, kField & ~WS_VISIBLE, 52, 98, 20, 12, ""}}},
    {IDD_GET_FILE,
     0x80C800C0,
     5,
     15,
     137,
     70,
     "Get File",
     {{IDC_GET_LIST, LISTBOX, kFileList, 5, 5, 125, 40, ""},
      {IDC_GET_FILE_OK, BUTTON, kPush | BS_DEFPUSHBUTTON, 24, 46, 42, 19, "&OK"},
      {2, BUTTON, kPush, 70, 46, 42, 19, "&Cancel"}}},
    {IDD_DELETE_FILE,
     0x80C800C0,
     5,
     15,
     137,
     70,
     "Delete File",
     {{IDC_DELETE_LIST, LISTBOX, kFileList, 5, 5, 125, 40, ""},
      {IDC_DELETE_BUTTON, BUTTON, kPush | BS_DEFPUSHBUTTON, 23, 47, 42, 19, "&Delete"},
      {2, BUTTON, kPush, 71, 47, 42, 19, "&Cancel"}}},
    {IDD_ABOUT,
     0x80C800C0,
     18,
     18,
     130,
     119,
     "About Zodikon",
     {{IDC_VERSION, EDIT, kShown | WS_DISABLED | WS_BORDER | ES_READONLY | ES_CENTER | ES_MULTILINE,
       4, 36, 119, 12, "Version 1.1"},
      {IDC_ABOUT_TEXT, EDIT, kShown | WS_DISABLED | WS_BORDER | ES_READONLY | ES_MULTILINE, 4, 50,
       119, 37, ""},
      {2, BUTTON, kPush | BS_DEFPUSHBUTTON, 93, 93, 27, 20, "&OK"}}},
    {IDD_BIRTH_PLACE, 0x80C800C0, 5, 15, 188, 111, "Birth Place", {}},
};

// The bytes of a linked resource, copied out and released again.
std::vector<std::uint8_t> LoadBytes(LPCSTR name, LPCSTR type) {
    const HRSRC found = FindResource(0, name, type);
    // A missing resource becomes an empty vector, so the failure shows up in the caller's own
    // check: the template readers get zero bytes, and ExpectPackedDib stops at its size check.
    if (!found)
        return {};
    const HGLOBAL loaded = LoadResource(0, found);
    const auto* bytes = static_cast<const std::uint8_t*>(LockResource(loaded));
    // The size belongs to the handle that was found, not to the loaded one. The copy is made
    // before FreeResource, since the locked pointer must not be used after the release.
    std::vector<std::uint8_t> copy(bytes, bytes + SizeofResource(0, found));
    FreeResource(loaded);
    return copy;
}

TEST(ResourceTemplates, DialogsMatchTheirControlTables) {
    for (const ExpectedDialog& want : kDialogs) {
        SCOPED_TRACE("template " + std::to_string(want.resource));
        const auto bytes = LoadBytes(MAKEINTRESOURCE(want.resource), RT_DIALOG);
        DialogTemplate got;
        // A template that cannot be read ends the whole test, because the remaining checks would
        // only compare default values. The trace above tells which dialog it was.
        ASSERT_TRUE(ReadDialogTemplate(bytes.data(), bytes.size(), got));
        EXPECT_EQ(got.style, want.style);
        EXPECT_EQ(got.style, WS_POPUP | WS_CAPTION | DS_MODALFRAME | DS_SETFONT |
                                 (want.resource == IDD_HOROSCOPE ? 0 : WS_SYSMENU));
        // This is the count stored in the template's header. The number of controls actually read
        // is compared separately below, before the loop uses it as an index bound.
        EXPECT_EQ(got.itemCount, want.controls.size());
        // The four numbers are compared as one vector, so a failure prints the whole rectangle
        // instead of a single coordinate.
        EXPECT_EQ(std::vector<int>({got.x, got.y, got.width, got.height}),
                  std::vector<int>({want.x, want.y, want.width, want.height}));
        EXPECT_FALSE(got.menuIsId);
        EXPECT_EQ(got.menuName, "");
        EXPECT_EQ(got.className, "");
        EXPECT_EQ(got.caption, want.caption);
        EXPECT_EQ(got.pointSize, 10);
        EXPECT_EQ(got.faceName, "Arial");
        // The loop indexes got.controls by the length of the expected list, so a shorter template
        // has to stop the test here.
        ASSERT_EQ(got.controls.size(), want.controls.size());
        for (std::size_t i = 0; i < want.controls.size(); ++i) {
            SCOPED_TRACE("control " + std::to_string(i));
            const TemplateControl& c = got.controls[i];
            const ExpectedControl& w = want.controls[i];
            EXPECT_EQ(c.id, w.id);
            EXPECT_EQ(c.classCode, w.classCode);
            // An empty class name goes with a class given by its one-byte code; a template may
            // store a name instead, and then the code is 0.
            EXPECT_EQ(c.className, "");
            EXPECT_EQ(c.style, w.style) << std::hex << c.style;
            EXPECT_EQ(std::vector<int>({c.x, c.y, c.width, c.height}),
                      std::vector<int>({w.x, w.y, w.width, w.height}));
            EXPECT_EQ(c.text, w.text);
            EXPECT_TRUE(c.extra.empty());
        }
    }
}

// Compares the menu bar popup by popup and item by item. The order counts, since the last entry at
// each level carries the end flag.
TEST(ResourceTemplates, FrameMenuHasItsPopupsItemsAndCommands) {
    constexpr std::uint16_t MF_POPUP = 0x10, MF_END = 0x80;
    struct Item {
        const char* text;
        std::uint16_t id; // 0: separator
    };
    const std::vector<std::pair<const char*, std::vector<Item>>> want = {
        {"&File",
         {{"&New", IDM_NEW},
          {"&Open", IDM_GET_FILE},
          {"&Delete", IDM_DELETE_FILE},
          {"", 0},
          {"E&xit", IDM_EXIT}}},
        {"&Preferences", {{"&Serious", IDM_SERIOUS}, {"Sill&y", IDM_SILLY}}},
        {"&Window",
         {{"&Tile", IDM_TILE},
          {"&Cascade", IDM_CASCADE},
          {"Arrange &Icons", IDM_ARRANGE_ICONS},
          {"Close &All", IDM_CLOSE_ALL}}},
        {"&Help", {{"&Topics", IDM_HELP_TOPICS}, {"", 0}, {"&About...", IDM_ABOUT}}},
    };
    const auto bytes = LoadBytes(MAKEINTRESOURCE(IDR_FRAME_MENU), RT_MENU);
    std::vector<MenuTemplateItem> bar;
    ASSERT_TRUE(ReadMenuTemplate(bytes.data(), bytes.size(), bar));
    ASSERT_EQ(bar.size(), want.size());
    for (std::size_t p = 0; p < want.size(); ++p) {
        SCOPED_TRACE(want[p].first);
        EXPECT_EQ(bar[p].text, want[p].first);
        // With four popups, p = 3 is the last and must hold 0x10 | 0x80 = 0x90; the three before
        // it hold 0x10 alone.
        EXPECT_EQ(bar[p].flags, MF_POPUP | (p + 1 == want.size() ? MF_END : 0));
        ASSERT_EQ(bar[p].items.size(), want[p].second.size());
        for (std::size_t i = 0; i < want[p].second.size(); ++i) {
            const MenuTemplateItem& item = bar[p].items[i];
            EXPECT_EQ(item.text, want[p].second[i].text);
            EXPECT_EQ(item.id, want[p].second[i].id);
            // In the first popup, i = 4 is the last of five items and must hold 0x80. The
            // separator at i = 3 has flags 0 like an ordinary item, and only its empty text and id
            // 0 mark it.
            EXPECT_EQ(item.flags, i + 1 == want[p].second.size() ? MF_END : 0) << item.text;
        }
    }
}

// Joins four bytes, lowest first: 28 00 00 00 in hex gives 40. The top byte is widened to unsigned
// before the shift, because a value from 0x80 up would not fit a signed int. The caller must make
// sure that at + 3 is inside the vector.
std::int32_t Le32(const std::vector<std::uint8_t>& b, std::size_t at) {
    return static_cast<std::int32_t>(b[at] | b[at + 1] << 8 | b[at + 2] << 16 |
                                     static_cast<std::uint32_t>(b[at + 3]) << 24);
}
int Le16(const std::vector<std::uint8_t>& b, std::size_t at) {
    return b[at] | b[at + 1] << 8;
}

// Header, colour table and rows of a 4-bit packed bitmap of that size.
void ExpectPackedDib(const std::vector<std::uint8_t>& dib, int width, int height,
                     int storedHeight) {
    // The fields below are read without bounds checks up to byte 35, so a shorter resource must
    // return here. The assertion leaves only this helper, and the caller goes on to its next
    // picture.
    ASSERT_GE(dib.size(), 40u);
    EXPECT_EQ(Le32(dib, 0), 40);
    EXPECT_EQ(Le32(dib, 4), width);
    EXPECT_EQ(Le32(dib, 8), storedHeight);
    EXPECT_EQ(Le16(dib, 12), 1);
    EXPECT_EQ(Le16(dib, 14), 4);
    EXPECT_EQ(Le32(dib, 16), 0);
    // A stored count of 0 stands for the full table, which is 2^4 = 16 entries at 4 bits a pixel.
    // Each entry takes 4 bytes.
    const std::size_t colours = Le32(dib, 32) == 0 ? 16 : Le32(dib, 32);
    // Rows are padded to a multiple of 4 bytes. A width of 390 needs 1560 bits, and (1560 + 31) /
    // 32 = 49 groups of 4 bytes make 196.
    const std::size_t row = (width * 4 + 31) / 32 * 4;
    // A stored height that differs from the picture's means that a 1-bit mask follows the colour
    // rows. For a 32 by 32 icon it takes 4 * 32 = 128 bytes, and with 16 colours the total is 40 +
    // 64 + 512 + 128 = 744.
    const std::size_t mask = storedHeight == height ? 0 : (width + 31) / 32 * 4 * height;
    EXPECT_EQ(dib.size(), 40 + colours * 4 + row * height + mask);
}

TEST(ResourceArtwork, BitmapsArePackedDibsAndIconsOneImage) {
    struct Picture {
        const char* name; // as the callers write it
        int width, height;
    };
    const Picture bitmaps[] = {{"Usa", 390, 224},  {"Title", 154, 32},   {"Marlowick", 154, 52},
                               {"Place", 300, 22}, {"Placeon", 300, 22}, {"MsgOff", 300, 22},
                               {"MsgOn", 300, 22}, {"Left", 12, 10},     {"Leftd", 12, 10},
                               {"Right", 12, 10},  {"Rightd", 12, 10},   {"BACKBR", 8, 8}};
    for (const Picture& p : bitmaps) {
        SCOPED_TRACE(p.name);
        ExpectPackedDib(LoadBytes(p.name, RT_BITMAP), p.width, p.height, p.height);
    }
    for (LPCSTR icon :
         {MAKEINTRESOURCE(100), MAKEINTRESOURCE(101), static_cast<LPCSTR>("OdIcon")}) {
        // A numeric resource name is a small number held in a pointer. Printing it as a string
        // would read memory at address 100, so it is turned into digits first.
        SCOPED_TRACE(IS_INTRESOURCE(icon) ? std::to_string(reinterpret_cast<std::uintptr_t>(icon))
                                          : icon);
        // An icon's header stores twice the height, 64 for 32 rows, because it counts the colour
        // rows and the mask rows together.
        ExpectPackedDib(LoadBytes(icon, RT_ICON), 32, 32, 64);
    }
}

} // namespace
