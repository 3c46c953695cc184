// Bounded reading of the 16-bit dialog template format: every read stops at
// the end of the resource, and a read past it marks the reader as failed.
#pragma once

#include <win16/win16.h>

struct TemplateReader {
    const BYTE* at;
    const BYTE* end;
    bool failed;
};

TemplateReader StartTemplateReader(const BYTE* bytes, const BYTE* end);
BYTE ReadTemplateByte(TemplateReader& reader);
WORD ReadTemplateWord(TemplateReader& reader);
DWORD ReadTemplateLong(TemplateReader& reader);
// Reads a NUL-ended string; keeps at most size - 1 characters of it.
void ReadTemplateString(TemplateReader& reader, char* text, int size);
void SkipTemplateBytes(TemplateReader& reader, int count);

// The dialog units of a font: UnitWidth from the 52 letters, UnitHeight the
// character cell.
struct DialogUnits {
    int width;
    int height;
};
DialogUnits MeasureDialogUnits(HDC dc);
// Template units to pixels: horizontal values in quarters of UnitWidth,
// vertical ones in eighths of UnitHeight.
int UnitsToPixelsX(int value, const DialogUnits& units);
int UnitsToPixelsY(int value, const DialogUnits& units);

// The predefined class of a class code byte (0x80-0x85), or none.
LPCSTR PredefinedClassName(BYTE code);
