// Menu objects: creation from templates, the item API and destruction.
#include <cctype>
#include <cstring>

#include "user/menus/menu_object.h"
#include "user/menus/menu_window.h"
#include "user/menus/menus_state.h"
#include "win16/resource.h"

namespace win16::user {
namespace {

// Keeps menus as records in a handle table, and builds, edits, searches and destroys them through
// the menu API. LoadMenu passes a resource to ParseMenuTemplate, whose ReadLevel calls itself for
// nested popups and adds items with AppendMenu, as a program would. The item functions find their
// target through HolderOf, which gives the menu holding the item and its index there. A popup item
// stores its popup's handle as its id, so a menu tree is a chain of handles looked up in this
// table. Edits end in MenuChanged, so that an open popup gets laid out again.
HandleTable<Menu>& MenuTable() {
    return Menus().menus;
}

HMENU AddMenu(bool popup) {
    auto menu = std::make_unique<Menu>();
    menu->isPopup = popup;
    return MenuTable().add(std::move(menu));
}

// Nested popups deeper than this are taken for a malformed template.
constexpr int kMaxTemplateDepth = 8;

// Reads the template front to back. Each read checks the bytes left before it moves, so pos_ stays
// at or below size_ and size_ - pos_ cannot wrap. A failed read leaves the position where it was.
class TemplateReader {
  public:
    TemplateReader(const BYTE* bytes, std::size_t size) : bytes_(bytes), size_(size) {}

    // Words are stored low byte first: the bytes 34 12 (hex) give 0x1234.
    bool word(UINT* out) {
        if (size_ - pos_ < 2)
            return false;
        *out = static_cast<UINT>(bytes_[pos_] | (bytes_[pos_ + 1] << 8));
        pos_ += 2;
        return true;
    }
    // The terminating zero must lie within the remaining bytes, or the read fails. It is skipped
    // but not stored, so an empty text still uses up one byte.
    bool text(std::string* out) {
        const void* end = std::memchr(bytes_ + pos_, 0, size_ - pos_);
        if (!end)
            return false;
        const auto length =
            static_cast<std::size_t>(static_cast<const BYTE*>(end) - (bytes_ + pos_));
        out->assign(reinterpret_cast<const char*>(bytes_ + pos_), length);
        pos_ += length + 1;
        return true;
    }
    bool skip(std::size_t count) {
        if (size_ - pos_ < count)
            return false;
        pos_ += count;
        return true;
    }

  private:
    const BYTE* bytes_;
    std::size_t size_;
    std::size_t pos_ = 0;
};

// Reads one level of items into `menu`, up to and including the item marked
// MF_END.
bool ReadLevel(TemplateReader& reader, HMENU menu, int depth) {
    // The root level has depth 0, so popups down to depth 8 are read and a ninth level fails the
    // whole template.
    if (depth > kMaxTemplateDepth)
        return false;
    for (;;) {
        UINT flags = 0;
        UINT id = 0;
        std::string text;
        if (!reader.word(&flags))
            return false;
        const bool popup = (flags & MF_POPUP) != 0;
        // A popup item has no id word in the template; its text follows the flags at once.
        if (!popup && !reader.word(&id))
            return false;
        if (!reader.text(&text))
            return false;
        // MF_END only marks the last item of a level in the template, so it is not stored with the
        // item.
        const UINT itemFlags = flags & ~(MF_END | MF_POPUP);
        if (popup) {
            const HMENU sub = AddMenu(true);
            if (!sub || !ReadLevel(reader, sub, depth + 1)) {
                // The sub-menu is not yet attached to its parent, so destroying the parent would
                // not reach it. It has to go here.
                DestroyMenu(sub);
                return false;
            }
            AppendMenu(menu, itemFlags | MF_POPUP, sub, text.c_str());
        } else if (id == 0 && text.empty() && (itemFlags & ~MF_MENUBREAK) == 0) {
            // An item with id 0, no text and no flag other than MF_MENUBREAK stands for a
            // separator. The break flag is dropped here.
            AppendMenu(menu, MF_SEPARATOR, 0, nullptr);
        } else {
            AppendMenu(menu, itemFlags, id, text.c_str());
        }
        if (flags & MF_END)
            return true;
    }
}

// Turns API arguments into a stored item. The mask drops MF_BYPOSITION, which says how to find an
// item and not what it is, so callers can pass their flags unchanged. With MF_BITMAP or
// MF_OWNERDRAW the last argument need not be a string, so it is not read as one.
MenuItem MakeItem(UINT flags, UINT id, LPCSTR text) {
    MenuItem item;
    item.flags = flags & (MF_GRAYED | MF_DISABLED | MF_CHECKED | MF_POPUP | MF_MENUBARBREAK |
                          MF_MENUBREAK | MF_SEPARATOR | MF_HELP | MF_BITMAP | MF_OWNERDRAW);
    item.id = (flags & MF_SEPARATOR) ? 0 : id;
    if (!(flags & MF_SEPARATOR) && text && !(flags & (MF_BITMAP | MF_OWNERDRAW)))
        item.text = text;
    // A menu made with CreateMenu becomes a popup once it hangs from an item.
    if (item.isPopup())
        if (Menu* popup = FindMenu(item.popup()))
            popup->isPopup = true;
    return item;
}

// The index of the item named by position or command in this very menu, or -1.
int IndexIn(const Menu& menu, UINT item, UINT flags) {
    // The position is unsigned, so -1 arrives as a large number, fails the comparison and gives
    // -1.
    if (flags & MF_BYPOSITION)
        return item < menu.items.size() ? static_cast<int>(item) : -1;
    // Popup items are passed over because their id is a handle, which could equal a command. With
    // duplicate commands the first one wins.
    for (std::size_t i = 0; i < menu.items.size(); ++i)
        if (!menu.items[i].isPopup() && !menu.items[i].isSeparator() && menu.items[i].id == item)
            return static_cast<int>(i);
    return -1;
}

// Finds the menu that holds the item (searching popups by command) and its index.
HMENU HolderOf(HMENU handle, UINT item, UINT flags, int* index, int depth = 0) {
    // The menu's own items are tried before its popups, which are then searched in order, depth
    // first. A position counts in this menu alone. The depth limit also ends the search when a
    // popup contains itself.
    Menu* menu = FindMenu(handle);
    if (!menu || depth > kMaxTemplateDepth)
        return 0;
    *index = IndexIn(*menu, item, flags);
    if (*index >= 0 || (flags & MF_BYPOSITION))
        return *index >= 0 ? handle : HMENU{0};
    for (const MenuItem& candidate : menu->items)
        if (candidate.isPopup())
            if (HMENU found = HolderOf(candidate.popup(), item, flags, index, depth + 1))
                return found;
    return 0;
}

// Reaches open popups only. A menu bar keeps its old look until DrawMenuBar is called.
void MenuChanged(HMENU menu) {
    MenuContentsChanged(menu);
}

} // namespace

MenusState& Menus() {
    static MenusState state;
    return state;
}

// The table is emptied and put back instead of being replaced with the rest, while the tracking
// state returns to its defaults without passing through End.
void ResetMenus() {
    HandleTable<Menu> menus = std::move(Menus().menus);
    menus.removeAll();
    Menus() = MenusState{};
    Menus().menus = std::move(menus);
}

Menu* FindMenu(HMENU menu) {
    return MenuTable().find(menu);
}

// The result points into the holder's item vector, so adding or removing items there makes it
// invalid. `owner` is left unset when nothing is found.
MenuItem* FindMenuItem(HMENU menu, UINT item, UINT flags, HMENU* owner) {
    int index = -1;
    const HMENU holder = HolderOf(menu, item, flags, &index);
    if (!holder)
        return nullptr;
    if (owner)
        *owner = holder;
    return &FindMenu(holder)->items[static_cast<std::size_t>(index)];
}

HMENU ParseMenuTemplate(const BYTE* bytes, std::size_t size) {
    TemplateReader reader(bytes, size);
    UINT version = 0;
    UINT offset = 0;
    // The header is a version, which must be 0, and the count of further header bytes to skip
    // before the first item.
    if (!reader.word(&version) || !reader.word(&offset) || version != 0 || !reader.skip(offset))
        return 0;
    const HMENU menu = AddMenu(false);
    if (!menu || !ReadLevel(reader, menu, 0)) {
        // Popups already attached are destroyed along with the root, so a half-read template
        // leaves no menus behind.
        DestroyMenu(menu);
        return 0;
    }
    return menu;
}

// "&File\tAlt+F" gives "File" and "A&&B" gives "A&B". A lone mark at the very end is kept.
std::string MenuLabel(const std::string& text) {
    std::string label;
    for (std::size_t i = 0; i < text.size() && text[i] != '\t'; ++i) {
        if (text[i] == '&' && i + 1 < text.size())
            ++i;
        label += text[i];
    }
    return label;
}

std::string MenuShortcut(const std::string& text) {
    const std::size_t tab = text.find('\t');
    return tab == std::string::npos ? std::string() : text.substr(tab + 1);
}

// "Save && E&xit" gives 'X': the doubled mark is skipped as a pair. Marks after the tab do not
// count.
char MenuMnemonic(const std::string& text) {
    for (std::size_t i = 0; i + 1 < text.size() && text[i] != '\t'; ++i) {
        if (text[i] != '&')
            continue;
        if (text[i + 1] != '&')
            return static_cast<char>(std::toupper(static_cast<unsigned char>(text[i + 1])));
        ++i;
    }
    return 0;
}

} // namespace win16::user

using namespace win16::user;

HMENU LoadMenu(HINSTANCE instance, LPCSTR name) {
    const HRSRC resource = FindResource(instance, name, RT_MENU);
    if (!resource)
        return 0;
    const HGLOBAL loaded = LoadResource(instance, resource);
    const void* bytes = LockResource(loaded);
    HMENU menu = 0;
    if (bytes)
        menu =
            ParseMenuTemplate(static_cast<const BYTE*>(bytes), SizeofResource(instance, resource));
    // The parsed menu holds its own copies of the texts, so the resource can be freed now.
    if (loaded)
        FreeResource(loaded);
    return menu;
}

HMENU CreateMenu() {
    return AddMenu(false);
}

HMENU CreatePopupMenu() {
    return AddMenu(true);
}

// The menu leaves the table before its popups are visited, so a handle met twice is not found
// again and the recursion ends. The local pointer keeps the items alive for the loop.
BOOL DestroyMenu(HMENU handle) {
    std::unique_ptr<Menu> menu = MenuTable().remove(handle);
    if (!menu)
        return FALSE;
    MenuDestroyed(handle);
    for (const MenuItem& item : menu->items)
        if (item.isPopup())
            DestroyMenu(item.popup());
    return TRUE;
}

BOOL IsMenu(HMENU menu) {
    return FindMenu(menu) != nullptr;
}

HMENU GetSubMenu(HMENU handle, int position) {
    const Menu* menu = FindMenu(handle);
    if (!menu || position < 0 || static_cast<std::size_t>(position) >= menu->items.size())
        return 0;
    return menu->items[static_cast<std::size_t>(position)].popup();
}

int GetMenuItemCount(HMENU handle) {
    const Menu* menu = FindMenu(handle);
    return menu ? static_cast<int>(menu->items.size()) : -1;
}

// A popup item has no command and gives 0xFFFF, the same as a bad position; a separator gives 0.
UINT GetMenuItemID(HMENU handle, int position) {
    const Menu* menu = FindMenu(handle);
    if (!menu || position < 0 || static_cast<std::size_t>(position) >= menu->items.size())
        return 0xFFFF;
    const MenuItem& item = menu->items[static_cast<std::size_t>(position)];
    return item.isPopup() ? 0xFFFF : item.id;
}

UINT GetMenuState(HMENU menu, UINT item, UINT flags) {
    const MenuItem* found = FindMenuItem(menu, item, flags);
    if (!found)
        return 0xFFFF;
    if (found->isPopup()) {
        const int count = GetMenuItemCount(found->popup());
        // A popup's item count goes into the high byte: a grayed popup with 3 items gives 0x0311.
        return static_cast<UINT>(((count < 0 ? 0 : count) << 8) | (found->flags & 0xFF));
    }
    return found->flags;
}

int GetMenuString(HMENU menu, UINT item, LPSTR buffer, int size, UINT flags) {
    const MenuItem* found = FindMenuItem(menu, item, flags);
    if (!found || !buffer || size <= 0)
        return 0;
    // One byte is kept for the terminating zero: with a size of 4, "&Open" is cut to "&Op" and 3
    // is returned. Marks and tab are copied as stored.
    const std::size_t length = std::min(found->text.size(), static_cast<std::size_t>(size - 1));
    std::memcpy(buffer, found->text.data(), length);
    buffer[length] = '\0';
    return static_cast<int>(length);
}

// `check` carries both the new state and the way to find the item. The old state is returned, or
// -1 when there is no such item.
int CheckMenuItem(HMENU menu, UINT item, UINT check) {
    HMENU holder = 0;
    MenuItem* found = FindMenuItem(menu, item, check, &holder);
    if (!found)
        return -1;
    const int previous = static_cast<int>(found->flags & MF_CHECKED);
    found->flags = (found->flags & ~MF_CHECKED) | (check & MF_CHECKED);
    MenuChanged(holder);
    return previous;
}

int EnableMenuItem(HMENU menu, UINT item, UINT enable) {
    HMENU holder = 0;
    MenuItem* found = FindMenuItem(menu, item, enable, &holder);
    if (!found)
        return -1;
    const int previous = static_cast<int>(found->flags & (MF_GRAYED | MF_DISABLED));
    // Both bits are cleared first, so passing neither of them enables the item.
    found->flags =
        (found->flags & ~(MF_GRAYED | MF_DISABLED)) | (enable & (MF_GRAYED | MF_DISABLED));
    MenuChanged(holder);
    return previous;
}

BOOL AppendMenu(HMENU handle, UINT flags, UINT id, LPCSTR text) {
    Menu* menu = FindMenu(handle);
    if (!menu)
        return FALSE;
    menu->items.push_back(MakeItem(flags, id, text));
    MenuChanged(handle);
    return TRUE;
}

BOOL InsertMenu(HMENU handle, UINT position, UINT flags, UINT id, LPCSTR text) {
    Menu* menu = FindMenu(handle);
    if (!menu)
        return FALSE;
    int index = -1;
    HMENU holder = HolderOf(handle, position, flags, &index);
    if (!holder) {
        // An unknown position appends, as the API does for position -1.
        holder = handle;
        index = static_cast<int>(menu->items.size());
    }
    // The item found may lie in a nested popup, and the new one then goes in front of it there,
    // not into `handle`.
    Menu* target = FindMenu(holder);
    target->items.insert(target->items.begin() + index, MakeItem(flags, id, text));
    MenuChanged(holder);
    return TRUE;
}

// The item is replaced whole, so a check mark not given again in `flags` is lost. A popup it held
// is not destroyed.
BOOL ModifyMenu(HMENU handle, UINT position, UINT flags, UINT id, LPCSTR text) {
    HMENU holder = 0;
    MenuItem* found = FindMenuItem(handle, position, flags, &holder);
    if (!found)
        return FALSE;
    *found = MakeItem(flags, id, text);
    MenuChanged(holder);
    return TRUE;
}

// Detaches the item but does not destroy its popup, whose handle stays valid. By command a popup
// item is not matched, so it has to be named by position.
BOOL RemoveMenu(HMENU handle, UINT position, UINT flags) {
    int index = -1;
    const HMENU holder = HolderOf(handle, position, flags, &index);
    if (!holder)
        return FALSE;
    Menu* menu = FindMenu(holder);
    menu->items.erase(menu->items.begin() + index);
    MenuChanged(holder);
    return TRUE;
}
