/*
 * Decodes the bytes of a dialog or menu template into plain structures that tests can compare.
 * Both public functions clear their output, put a bounds-checked cursor over the bytes and pass it
 * by reference to the helpers, so the order of the read calls is the layout of the format. The
 * first read that fails ends the whole decoding with false, and the output then holds whatever was
 * filled in before it.
 */
#include "template_reader.h"

namespace {

constexpr std::uint32_t kSetFont = 0x40;
constexpr std::uint16_t kPopup = 0x0010;
constexpr std::uint16_t kEnd = 0x0080;
// The limit keeps nested popups in bad data from recursing without end. The bar is depth 0 and
// depth 8 is still read.
constexpr int kMaxMenuDepth = 8;

class Cursor {
  public:
    Cursor(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    bool u8(std::uint8_t& v) {
        if (pos_ + 1 > size_)
            return false;
        v = data_[pos_++];
        return true;
    }
    // The position moves only when both bytes are there, so a failed read consumes nothing.
    bool u16(std::uint16_t& v) {
        if (pos_ + 2 > size_)
            return false;
        v = static_cast<std::uint16_t>(data_[pos_] | data_[pos_ + 1] << 8);
        pos_ += 2;
        return true;
    }
    bool s16(std::int16_t& v) {
        std::uint16_t u = 0;
        if (!u16(u))
            return false;
        v = static_cast<std::int16_t>(u);
        return true;
    }
    bool u32(std::uint32_t& v) {
        std::uint16_t low = 0, high = 0;
        if (!u16(low) || !u16(high))
            return false;
        v = low | static_cast<std::uint32_t>(high) << 16;
        return true;
    }
    // A NUL-ended string of at most limit characters.
    bool str(std::string& s, std::size_t limit) {
        s.clear();
        while (pos_ < size_ && data_[pos_] != 0) {
            // The test comes before the character is added, so with a limit of 63 a string of 63
            // characters and its NUL passes and a 64th character fails.
            if (s.size() == limit)
                return false;
            s.push_back(static_cast<char>(data_[pos_++]));
        }
        // Running out of bytes before the NUL is a failure, even though s holds the characters so
        // far.
        if (pos_ >= size_)
            return false;
        ++pos_;
        return true;
    }
    // The position stays, so the caller can choose how to read a byte that may be the start of a
    // string.
    bool peek(std::uint8_t& v) const {
        if (pos_ >= size_)
            return false;
        v = data_[pos_];
        return true;
    }

  private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
};

bool ReadBox(Cursor& c, std::int16_t& x, std::int16_t& y, std::int16_t& w, std::int16_t& h) {
    return c.s16(x) && c.s16(y) && c.s16(w) && c.s16(h);
}

bool ReadControl(Cursor& c, TemplateControl& item) {
    if (!ReadBox(c, item.x, item.y, item.width, item.height) || !c.u16(item.id) ||
        !c.u32(item.style))
        return false;
    std::uint8_t first = 0;
    if (!c.peek(first))
        return false;
    // A set high bit means a one-byte class code, such as 0x81 for an edit control. Any other byte
    // is the first of a class name, so it must not have been consumed.
    if (first & 0x80) {
        c.u8(item.classCode);
    } else if (!c.str(item.className, 63)) {
        return false;
    }
    std::uint8_t extraCount = 0;
    if (!c.str(item.text, 131) || !c.u8(extraCount))
        return false;
    item.extra.resize(extraCount);
    for (std::uint8_t& b : item.extra)
        if (!c.u8(b))
            return false;
    return true;
}

bool ReadMenuLevel(Cursor& c, std::vector<MenuTemplateItem>& items, int depth) {
    if (depth > kMaxMenuDepth)
        return false;
    while (true) {
        MenuTemplateItem item;
        if (!c.u16(item.flags))
            return false;
        // A popup has no id in the bytes. Reading one would take the first two bytes of its text.
        if (!(item.flags & kPopup) && !c.u16(item.id))
            return false;
        if (!c.str(item.text, 255))
            return false;
        // The items of a popup follow its text directly. The inner call returns after its own end
        // flag, and this level goes on from there.
        if ((item.flags & kPopup) && !ReadMenuLevel(c, item.items, depth + 1))
            return false;
        // The flag is taken before the item is moved into the list.
        const bool last = item.flags & kEnd;
        items.push_back(std::move(item));
        if (last)
            return true;
    }
}

} // namespace

bool ReadDialogTemplate(const std::uint8_t* data, std::size_t size, DialogTemplate& out) {
    out = {};
    Cursor c(data, size);
    if (!c.u32(out.style) || !c.u8(out.itemCount) ||
        !ReadBox(c, out.x, out.y, out.width, out.height))
        return false;
    std::uint8_t menuMark = 0;
    if (!c.peek(menuMark))
        return false;
    // The mark 0xFF is followed by a two-byte menu id. Otherwise the byte belongs to a name, and a
    // single NUL is the empty name of a dialog with no menu.
    if (menuMark == 0xFF) {
        c.u8(menuMark);
        out.menuIsId = true;
        if (!c.u16(out.menuId))
            return false;
    } else if (!c.str(out.menuName, 63)) {
        return false;
    }
    if (!c.str(out.className, 63) || !c.str(out.caption, 131))
        return false;
    // Point size and face name are stored only when the style has this bit; without it the next
    // bytes already belong to the first control.
    if ((out.style & kSetFont) && (!c.u16(out.pointSize) || !c.str(out.faceName, 31)))
        return false;
    out.controls.resize(out.itemCount);
    for (TemplateControl& item : out.controls)
        if (!ReadControl(c, item))
            return false;
    return true;
}

bool ReadMenuTemplate(const std::uint8_t* data, std::size_t size,
                      std::vector<MenuTemplateItem>& bar) {
    bar.clear();
    Cursor c(data, size);
    std::uint16_t version = 0, offset = 0;
    // Both words must be zero, so the items start right after them, at byte 4.
    if (!c.u16(version) || !c.u16(offset) || version != 0 || offset != 0)
        return false;
    return ReadMenuLevel(c, bar, 0);
}
