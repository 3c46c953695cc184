// Reading a dialog template and building a document window from it: the
// program makes its dialogs itself, because the platform's dialog functions
// make no MDI child windows.
#include <cstring>

#include "dialogs/mdi_dialog.h"
#include "dialogs/template_reader.h"
#include "graphics/decorated_controls.h"
#include "horoscope/horoscope_window.h"

constexpr DWORD DS_SETFONT = 0x40;
// This mask and MdiDialogStyle share no bit and together leave out just the top one, WS_POPUP,
// which an MDI child must not have. A bit in MdiDialogStyle is set whatever the template says; the
// others come from the template.
constexpr DWORD KeptTemplateStyle = 0x2B30FFFF;
constexpr DWORD MdiDialogStyle = 0x54CF0000;
constexpr int NameRoom = 64;
constexpr int CaptionRoom = 132;
constexpr int FaceRoom = 32;

// The template's fixed part, with sizes still in dialog units. A nonzero menu is a loaded handle,
// which the holder must destroy or pass on to the window.
struct DialogHeader {
    DWORD style;
    int itemCount;
    int width;
    int height;
    HMENU menu;
    char caption[CaptionRoom];
    int pointSize;
    char face[FaceRoom];
};

// The menu field has three forms, told apart by its first byte: 0 for no menu, 0xFF for a numeric
// id in the next word, and otherwise the first character of a resource name.
static HMENU ReadTemplateMenu(TemplateReader& reader, HINSTANCE instance) {
    BYTE first = ReadTemplateByte(reader);
    if (reader.failed || first == 0)
        return 0;
    if (first == 0xFF)
        return LoadMenu(instance, MAKEINTRESOURCE(ReadTemplateWord(reader)));
    char name[NameRoom];
    // The byte just read belongs to the name, so the reader steps back to read the name whole.
    --reader.at;
    ReadTemplateString(reader, name, sizeof name);
    return LoadMenu(instance, name);
}

// The reads must keep this order, because each one moves the reader to the next field. Errors are
// not checked on the way; the caller looks at reader.failed once at the end.
static void ReadDialogHeader(TemplateReader& reader, HINSTANCE instance, DialogHeader& header) {
    header.style = ReadTemplateLong(reader);
    header.itemCount = ReadTemplateByte(reader);
    ReadTemplateWord(reader); // x and y: every document window opens at the
    ReadTemplateWord(reader); // top-left corner of the client
    header.width = static_cast<short>(ReadTemplateWord(reader));
    header.height = static_cast<short>(ReadTemplateWord(reader));
    header.menu = ReadTemplateMenu(reader, instance);
    // The class name is read just to get past it, since the window is created with
    // MdiDialogClassName whatever the template names.
    char className[NameRoom];
    ReadTemplateString(reader, className, sizeof className);
    ReadTemplateString(reader, header.caption, sizeof header.caption);
    header.pointSize = 0;
    header.face[0] = '\0';
    // The point size and face are in the template only when this style bit is set. Reading them
    // without it would eat into the first control item.
    if (header.style & DS_SETFONT) {
        header.pointSize = ReadTemplateWord(reader);
        ReadTemplateString(reader, header.face, sizeof header.face);
    }
}

// Every template font is bold, at the template's point size on this screen.
static HFONT MakeTemplateFont(HDC screen, const DialogHeader& header) {
    // The negative sign asks for a character height without internal leading. For example, 8
    // points at 96 pixels per inch give 8 * 96 / 72, rounded to 11, so the height is -11.
    int height = -MulDiv(header.pointSize, GetDeviceCaps(screen, LOGPIXELSY), 72);
    return CreateFont(height, 0, 0, 0, FW_BOLD, 0, 0, 0, 0, 0, 0, 0, 0, header.face);
}

// Dialog units depend on the font, so it is selected while they are measured. Font 0 means the
// system font, the same one CreateControl then gives the controls.
static DialogUnits MeasureFont(HDC screen, HFONT font) {
    HGDIOBJ old = SelectObject(screen, font != 0 ? font : GetStockObject(SYSTEM_FONT));
    DialogUnits units = MeasureDialogUnits(screen);
    SelectObject(screen, old);
    return units;
}

static HWND CreateFromTemplate(HINSTANCE instance, const BYTE* bytes, DWORD size, HWND client,
                               DLGPROC procedure, LONG argument) {
    TemplateReader reader = StartTemplateReader(bytes, bytes + size);
    DialogHeader header;
    ReadDialogHeader(reader, instance, header);
    // The menu is the one resource made so far; the font comes later.
    if (reader.failed) {
        if (header.menu != 0)
            DestroyMenu(header.menu);
        return 0;
    }

    HDC screen = GetDC(0);
    HFONT font = (header.style & DS_SETFONT) ? MakeTemplateFont(screen, header) : 0;
    DialogUnits units = MeasureFont(screen, font);
    ReleaseDC(0, screen);

    // The template gives the size of the client area. AdjustWindowRect moves the edges outwards
    // for the border and caption, so left and top can turn negative and the size must be taken as
    // a difference.
    RECT outer{0, 0, UnitsToPixelsX(header.width, units), UnitsToPixelsY(header.height, units)};
    AdjustWindowRect(&outer, header.style, FALSE);

    // This block and the request below live on the stack. That suffices because WM_MDICREATE is
    // sent, not posted: the window has read them in WM_CREATE before SendMessage returns.
    DialogCreateData data{};
    data.itemCount = static_cast<WORD>(header.itemCount);
    data.dialogProcedure = procedure;
    data.font = font;
    data.menu = header.menu;
    data.creationArgument = argument;
    // After the header the reader stands at the first control item, where CreateDialogControls
    // starts its own reader.
    data.firstItem = reader.at;
    data.templateEnd = reader.end;
    data.unitWidth = static_cast<WORD>(units.width);
    data.unitHeight = static_cast<WORD>(units.height);

    MDICREATESTRUCT request{};
    request.szClass = MdiDialogClassName;
    request.szTitle = header.caption;
    request.hOwner = instance;
    request.x = 0;
    request.y = 0;
    request.cx = outer.right - outer.left;
    request.cy = outer.bottom - outer.top;
    request.style = static_cast<LONG>((header.style & KeptTemplateStyle) | MdiDialogStyle);
    request.lParam = reinterpret_cast<LPARAM>(&data);
    auto window =
        static_cast<HWND>(SendMessage(client, WM_MDICREATE, 0, reinterpret_cast<LPARAM>(&request)));
    if (window == 0) {
        // The window would have owned them.
        if (font != 0)
            DeleteObject(font);
        if (header.menu != 0)
            DestroyMenu(header.menu);
    }
    return window;
}

// Returns 0 if the template is not found or cannot be loaded, locked or read, or if the window is
// not created.
HWND CreateMdiDialog(HINSTANCE instance, LPCSTR dialogTemplate, HWND client, DLGPROC procedure,
                     LONG argument) {
    HRSRC found = FindResource(instance, dialogTemplate, RT_DIALOG);
    if (found == 0)
        return 0;
    HGLOBAL loaded = LoadResource(instance, found);
    if (loaded == 0)
        return 0;
    HWND window = 0;
    if (auto* bytes = static_cast<const BYTE*>(LockResource(loaded)))
        window = CreateFromTemplate(instance, bytes, SizeofResource(instance, found), client,
                                    procedure, argument);
    // The template bytes are needed up to here, because the controls are built straight from them
    // while the window is being created.
    FreeResource(loaded);
    return window;
}

// One control of the template, in dialog units. The extra field points into the template itself,
// so it is good only as long as that stays loaded.
struct ControlItem {
    int x, y, width, height;
    WORD id;
    DWORD style;
    char className[NameRoom];
    char text[CaptionRoom];
    int extraCount;
    const BYTE* extra;
};

// Expects room for NameRoom characters. A first byte with its high bit set is a code for a
// predefined class; otherwise it is the first letter of a class name.
static void ReadControlClass(TemplateReader& reader, char* className) {
    BYTE first = ReadTemplateByte(reader);
    if (first & 0x80) {
        LPCSTR name = PredefinedClassName(first);
        // A code that names no class leaves the name empty: no control.
        std::strcpy(className, name != nullptr ? name : "");
        return;
    }
    --reader.at;
    ReadTemplateString(reader, className, NameRoom);
}

static void ReadControlItem(TemplateReader& reader, ControlItem& item) {
    item.x = static_cast<short>(ReadTemplateWord(reader));
    item.y = static_cast<short>(ReadTemplateWord(reader));
    item.width = static_cast<short>(ReadTemplateWord(reader));
    item.height = static_cast<short>(ReadTemplateWord(reader));
    item.id = ReadTemplateWord(reader);
    item.style = ReadTemplateLong(reader);
    ReadControlClass(reader, item.className);
    ReadTemplateString(reader, item.text, sizeof item.text);
    item.extraCount = ReadTemplateByte(reader);
    item.extra = reader.at;
    // The extra bytes are stepped over here so that the reader stands at the next item.
    SkipTemplateBytes(reader, item.extraCount);
}

// Where a class's decorating procedure keeps the procedure it replaces.
static WNDPROC* OldProcSlotOf(const char* className, WNDPROC& decorating) {
    struct Decoration {
        const char* className;
        WNDPROC procedure;
        WNDPROC* slot;
    };
    const Decoration decorations[] = {
        {"EDIT", EditControlProc, &OldEditProc},     {"LISTBOX", ListBoxFrameProc, &OldListBoxProc},
        {"STATIC", StaticFrameProc, &OldStaticProc}, {"BUTTON", ArrowButtonProc, &OldButtonProc},
        {"COMBOBOX", ComboFrameProc, &OldComboProc},
    };
    for (const Decoration& decoration : decorations) {
        // The comparison minds case: a control whose class is spelled "Edit" stays undecorated.
        if (std::strcmp(className, decoration.className) == 0) {
            decorating = decoration.procedure;
            return decoration.slot;
        }
    }
    return nullptr;
}

// All controls of a class share one slot, which works as long as they start out with the same
// class procedure. Classes outside the table keep their own procedure.
static void DecorateControl(HWND control, const char* className) {
    WNDPROC decorating = nullptr;
    WNDPROC* slot = OldProcSlotOf(className, decorating);
    if (slot == nullptr)
        return;
    *slot = reinterpret_cast<WNDPROC>(
        SetWindowLong(control, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(decorating)));
}

static void CreateControl(HWND window, const ControlItem& item, HFONT font,
                          const DialogUnits& units) {
    // The item has been read in full by now, so leaving it out does not upset the ones after it.
    if (item.className[0] == '\0')
        return;
    HWND control = CreateWindowEx(WS_EX_NOPARENTNOTIFY, item.className, item.text, item.style,
                                  UnitsToPixelsX(item.x, units), UnitsToPixelsY(item.y, units),
                                  UnitsToPixelsX(item.width, units),
                                  UnitsToPixelsY(item.height, units), window, item.id,
                                  static_cast<HINSTANCE>(GetWindowWord(window, GWW_HINSTANCE)),
                                  item.extraCount != 0 ? const_cast<BYTE*>(item.extra) : nullptr);
    if (control == 0)
        return;
    // The control is decorated before it gets its font, so the decorating procedure sees
    // WM_SETFONT too.
    DecorateControl(control, item.className);
    SendMessage(control, WM_SETFONT, font != 0 ? font : GetStockObject(SYSTEM_FONT), FALSE);
}

// Returns 1 even when the items are cut short or a control cannot be created; the controls made up
// to then stay.
BOOL CreateDialogControls(HWND window, const BYTE* items, const BYTE* end, int count, HFONT font,
                          int unitWidth, int unitHeight) {
    TemplateReader reader = StartTemplateReader(items, end);
    DialogUnits units{unitWidth, unitHeight};
    for (int i = 0; i < count; ++i) {
        ControlItem item;
        ReadControlItem(reader, item);
        if (reader.failed)
            break; // a cut-off item is no control
        CreateControl(window, item, font, units);
    }
    return 1;
}
