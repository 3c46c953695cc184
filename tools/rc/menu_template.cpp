/*
 * Flattens a menu tree into a 16-bit menu template: two header words, then the items depth first,
 * with a popup's own items directly after its text.
 */
#include "menu_template.h"

#include "byte_writer.h"

namespace rc {
namespace {

void WriteLevel(ByteWriter& w, const std::vector<MenuNode>& items) {
    for (std::size_t i = 0; i < items.size(); ++i) {
        const MenuNode& item = items[i];
        std::uint16_t flags = item.flags;
        if (item.popup)
            flags |= kMenuPopup;
        // No item count is stored, so this flag alone tells a reader where a level ends.
        if (i + 1 == items.size())
            flags |= kMenuEnd;
        w.u16(flags);
        if (!item.popup)
            w.u16(item.id);
        w.str(item.text);
        if (item.popup)
            WriteLevel(w, item.items);
    }
}

} // namespace

std::vector<std::uint8_t> WriteMenuTemplate(const std::vector<MenuNode>& bar) {
    ByteWriter w;
    w.u16(0); // version
    w.u16(0); // offset of the items from the end of the header
    WriteLevel(w, bar);
    return std::move(w.bytes());
}

} // namespace rc
