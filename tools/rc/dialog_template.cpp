/*
 * Packs a DialogSpec into the byte layout of a 16-bit dialog template. The header's limits are
 * checked before anything is written, while each control's limits are checked when its turn comes.
 * The bytes gather in a local ByteWriter and move to the caller's vector after the last control
 * has succeeded, so a failure leaves that vector untouched and the reason in the error string.
 */
#include "dialog_template.h"

#include <array>
#include <string_view>

#include "byte_writer.h"

namespace rc {
namespace {

constexpr std::uint32_t kSetFont = 0x40;

// Predefined control classes and their codes 0x80-0x85.
constexpr std::array<std::string_view, 6> kPredefinedClasses = {"BUTTON",  "EDIT",      "STATIC",
                                                                "LISTBOX", "SCROLLBAR", "COMBOBOX"};

// The casts matter because std::toupper is undefined for negative values, which a plain char from
// 0x80 up may have.
bool EqualNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::toupper(static_cast<unsigned char>(a[i])) !=
            std::toupper(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// The limit itself is allowed: a caption of 131 characters passes and one of 132 fails. The limits
// do not count the closing NUL.
bool Fits(std::string_view value, std::size_t limit, const char* what, std::string& error) {
    if (value.size() <= limit)
        return true;
    error = std::string(what) + " is longer than " + std::to_string(limit) + " characters";
    return false;
}

// A predefined class in any letter case shrinks to one byte without a NUL, so "button" becomes
// 0x80 and "ComboBox" 0x85. Other names are stored as strings.
void WriteClass(ByteWriter& w, std::string_view className) {
    for (std::size_t i = 0; i < kPredefinedClasses.size(); ++i) {
        if (EqualNoCase(className, kPredefinedClasses[i])) {
            w.u8(0x80 + i);
            return;
        }
    }
    w.str(className);
}

bool WriteControl(ByteWriter& w, const DialogControl& c, std::string& error) {
    if (!Fits(c.className, kMaxClassName, "control class name", error) ||
        !Fits(c.text, kMaxControlText, "control text", error))
        return false;
    // The length is stored in a single byte, and ByteWriter::u8 would silently keep just the low
    // eight bits of a larger one.
    if (c.extra.size() > 255) {
        error = "control creation data is longer than 255 bytes";
        return false;
    }
    // Negative coordinates are stored in two's complement, so -1 becomes FF FF.
    w.u16(static_cast<std::uint16_t>(c.x));
    w.u16(static_cast<std::uint16_t>(c.y));
    w.u16(static_cast<std::uint16_t>(c.width));
    w.u16(static_cast<std::uint16_t>(c.height));
    w.u16(c.id);
    w.u32(c.style);
    WriteClass(w, c.className);
    w.str(c.text);
    w.u8(c.extra.size());
    for (std::uint8_t b : c.extra)
        w.u8(b);
    return true;
}

// The first byte tells the forms apart: 0 for no menu, 0xFF before a 16-bit id, otherwise the
// start of a name.
void WriteMenuField(ByteWriter& w, const DialogSpec& d) {
    if (!d.hasMenu) {
        w.u8(0);
    } else if (d.menu.isId) {
        w.u8(0xFF);
        w.u16(d.menu.id);
    } else {
        w.str(d.menu.name);
    }
}

} // namespace

bool WriteDialogTemplate(const DialogSpec& d, std::vector<std::uint8_t>& out, std::string& error) {
    if (d.controls.size() > kMaxControls) {
        error = "a dialog holds at most 255 controls";
        return false;
    }
    if (!Fits(d.className, kMaxClassName, "dialog class name", error) ||
        !Fits(d.caption, kMaxCaption, "caption", error) ||
        !Fits(d.faceName, kMaxFaceName, "face name", error) ||
        (d.hasMenu && !d.menu.isId && !Fits(d.menu.name, kMaxMenuName, "menu name", error)))
        return false;
    ByteWriter w;
    // The style bit must agree with the font fields written after the caption, since it tells a
    // reader whether they are there. hasFont therefore overrides whatever the caller's style says.
    w.u32(d.hasFont ? d.style | kSetFont : d.style & ~kSetFont);
    w.u8(d.controls.size());
    w.u16(static_cast<std::uint16_t>(d.x));
    w.u16(static_cast<std::uint16_t>(d.y));
    w.u16(static_cast<std::uint16_t>(d.width));
    w.u16(static_cast<std::uint16_t>(d.height));
    WriteMenuField(w, d);
    w.str(d.className);
    w.str(d.caption);
    if (d.hasFont) {
        w.u16(d.pointSize);
        w.str(d.faceName);
    }
    for (const DialogControl& c : d.controls)
        if (!WriteControl(w, c, error))
            return false;
    out = std::move(w.bytes());
    return true;
}

} // namespace rc
