// Menu templates from outside bytes: parsed into a menu or refused, never
// read past their end; a menu that is made can be walked and destroyed.
#include <cstddef>
#include <cstdint>

#include "user/menus/menu_object.h"
#include "win16/menu.h"

namespace {

int Walk(HMENU menu, int depth) {
    int items = 0;
    const int count = GetMenuItemCount(menu);
    for (int i = 0; i < count && depth < 16; ++i) {
        ++items;
        if (HMENU sub = GetSubMenu(menu, i))
            items += Walk(sub, depth + 1);
    }
    return items;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const HMENU menu = win16::user::ParseMenuTemplate(data, size);
    if (menu) {
        Walk(menu, 0);
        DestroyMenu(menu);
    }
    return 0;
}
