/*
 * Decodes bytes, little-endian words and longs, and strings from a bounded range, and turns dialog
 * units into pixels. The reads share one reader and ask Has for room before the position moves. A
 * failure sticks: later reads give 0 without moving, so a caller can read several fields and test
 * failed once.
 */
#include "dialogs/template_reader.h"

#include <cstring>

TemplateReader StartTemplateReader(const BYTE* bytes, const BYTE* end) {
    return TemplateReader{bytes, end, bytes == nullptr};
}

static bool Has(TemplateReader& reader, int count) {
    if (reader.failed || reader.end - reader.at < count) {
        reader.failed = true;
        return false;
    }
    return true;
}

BYTE ReadTemplateByte(TemplateReader& reader) {
    if (!Has(reader, 1))
        return 0;
    return *reader.at++;
}

WORD ReadTemplateWord(TemplateReader& reader) {
    if (!Has(reader, 2))
        return 0;
    WORD value = static_cast<WORD>(reader.at[0] | (reader.at[1] << 8));
    reader.at += 2;
    return value;
}

DWORD ReadTemplateLong(TemplateReader& reader) {
    // Two statements keep the low word first; within one expression the two reads could run in
    // either order.
    DWORD low = ReadTemplateWord(reader);
    DWORD high = ReadTemplateWord(reader);
    return low | (high << 16);
}

void ReadTemplateString(TemplateReader& reader, char* text, int size) {
    int kept = 0;
    for (;;) {
        BYTE c = ReadTemplateByte(reader);
        if (reader.failed || c == 0)
            break;
        // Characters that do not fit are still consumed, so the next read starts after the NUL;
        // size must be at least 1.
        if (kept < size - 1)
            text[kept++] = static_cast<char>(c);
    }
    text[kept] = '\0';
}

void SkipTemplateBytes(TemplateReader& reader, int count) {
    if (Has(reader, count))
        reader.at += count;
}

DialogUnits MeasureDialogUnits(HDC dc) {
    static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    constexpr int letterCount = sizeof letters - 1;
    int width = LOWORD(GetTextExtent(dc, letters, letterCount));
    TEXTMETRIC metrics{};
    GetTextMetrics(dc, &metrics);
    // The average is rounded down, then raised by one: 364 pixels for 52 letters give 7 + 1 = 8.
    return DialogUnits{width / letterCount + 1, metrics.tmHeight};
}

int UnitsToPixelsX(int value, const DialogUnits& units) {
    return MulDiv(value, units.width, 4);
}

int UnitsToPixelsY(int value, const DialogUnits& units) {
    return MulDiv(value, units.height, 8);
}

LPCSTR PredefinedClassName(BYTE code) {
    static const char* const names[] = {"BUTTON",  "EDIT",      "STATIC",
                                        "LISTBOX", "SCROLLBAR", "COMBOBOX"};
    if (code < 0x80 || code > 0x85)
        return nullptr;
    return names[code - 0x80];
}
