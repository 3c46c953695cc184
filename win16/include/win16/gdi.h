// GDI: device contexts, drawing objects, bitmaps, raster operations, fonts and text.
#pragma once

#include "win16/types.h"

// ---------------------------------------------------------------------------
// Structures
// ---------------------------------------------------------------------------

struct LOGPEN {
    UINT lopnStyle;
    // CreatePen takes one int for the width, while this is a POINT: by the API's convention the
    // width is in x and y is unused.
    POINT lopnWidth;
    COLORREF lopnColor;
};

struct LOGBRUSH {
    UINT lbStyle;
    COLORREF lbColor;
    int lbHatch;
};

// The int members have the compiler's int size and bmBits is a full pointer, so this is an
// in-memory description, not the 16-bit layout. The DIB structures below use fixed-size types
// instead.
struct BITMAP {
    int bmType;
    int bmWidth;
    int bmHeight;
    // Bytes from one row to the next. Device-dependent rows are padded to 2 bytes, DIB rows to 4:
    // a 10-pixel monochrome row takes 2 bytes here and 4 in a DIB.
    int bmWidthBytes;
    BYTE bmPlanes;
    BYTE bmBitsPixel;
    void* bmBits;
};

// Counts the terminating NUL, so a face name has at most 31 characters.
constexpr int LF_FACESIZE = 32;

struct LOGFONT {
    // A positive height asks for the whole cell, internal leading included; a negative one asks
    // for the character height without it; 0 takes a default size.
    int lfHeight;
    int lfWidth;
    int lfEscapement;
    int lfOrientation;
    int lfWeight;
    BYTE lfItalic;
    BYTE lfUnderline;
    BYTE lfStrikeOut;
    BYTE lfCharSet;
    BYTE lfOutPrecision;
    BYTE lfClipPrecision;
    BYTE lfQuality;
    // A pitch in the low two bits ORed with a family in the high four: FIXED_PITCH | FF_MODERN is
    // 0x31.
    BYTE lfPitchAndFamily;
    char lfFaceName[LF_FACESIZE];
};

struct TEXTMETRIC {
    // Ascent plus descent. Internal leading is already inside this height; external leading is not
    // and must be added to get the line spacing.
    int tmHeight;
    int tmAscent;
    int tmDescent;
    int tmInternalLeading;
    int tmExternalLeading;
    int tmAveCharWidth;
    int tmMaxCharWidth;
    int tmWeight;
    BYTE tmItalic;
    BYTE tmUnderlined;
    BYTE tmStruckOut;
    BYTE tmFirstChar;
    BYTE tmLastChar;
    BYTE tmDefaultChar;
    BYTE tmBreakChar;
    BYTE tmPitchAndFamily;
    BYTE tmCharSet;
    int tmOverhang;
    int tmDigitizedAspectX;
    int tmDigitizedAspectY;
};

// Device-independent bitmaps: the packed form is this header, the colour
// table and the pixel rows (bottom row first, each padded to 4 bytes).
#pragma pack(push, 1)
struct BITMAPINFOHEADER {
    // The first DWORD of either header is its own size, so a reader can tell this form (40) from
    // the core form (12) before touching other fields.
    DWORD biSize;
    // The row size follows from width and depth as (width * bits + 31) / 32 * 4: 10 pixels at 24
    // bits are 240 bits, which gives 32 bytes, not 30.
    LONG biWidth;
    LONG biHeight;
    WORD biPlanes;
    WORD biBitCount;
    DWORD biCompression;
    DWORD biSizeImage;
    LONG biXPelsPerMeter;
    LONG biYPelsPerMeter;
    // 0 means the full table for depths up to 8 bits. At 4 bits that is 16 entries of 4 bytes, so
    // in a packed DIB with RGB colours the pixels start at 40 + 64 = 104.
    DWORD biClrUsed;
    DWORD biClrImportant;
};

// Blue comes first, whereas a COLORREF has red in its low byte, so the two cannot be copied as a
// DWORD. Pure red is 0x000000FF as a COLORREF, but the bytes 0, 0, 255, 0 here.
struct RGBQUAD {
    BYTE rgbBlue;
    BYTE rgbGreen;
    BYTE rgbRed;
    BYTE rgbReserved;
};

struct BITMAPINFO {
    BITMAPINFOHEADER bmiHeader;
    // Stands for a table of variable length. sizeof(BITMAPINFO) covers one entry, 44 bytes; a
    // 256-colour DIB needs 40 + 1024 bytes for header and table.
    RGBQUAD bmiColors[1];
};

// The older 12-byte header, with 3-byte colour entries.
struct BITMAPCOREHEADER {
    DWORD bcSize;
    WORD bcWidth;
    WORD bcHeight;
    WORD bcPlanes;
    WORD bcBitCount;
};

struct RGBTRIPLE {
    BYTE rgbtBlue;
    BYTE rgbtGreen;
    BYTE rgbtRed;
};
#pragma pack(pop)

// These headers are laid over raw DIB bytes, so a changed field type or packing would shift every
// later field. The packing also lets them be read at unaligned addresses.
static_assert(sizeof(BITMAPINFOHEADER) == 40);
static_assert(sizeof(BITMAPCOREHEADER) == 12);

// ---------------------------------------------------------------------------
// Constants
// ---------------------------------------------------------------------------

// Stock objects
constexpr int WHITE_BRUSH = 0;
constexpr int LTGRAY_BRUSH = 1;
constexpr int GRAY_BRUSH = 2;
constexpr int DKGRAY_BRUSH = 3;
constexpr int BLACK_BRUSH = 4;
constexpr int NULL_BRUSH = 5;
constexpr int HOLLOW_BRUSH = NULL_BRUSH;
constexpr int WHITE_PEN = 6;
constexpr int BLACK_PEN = 7;
constexpr int NULL_PEN = 8;
constexpr int OEM_FIXED_FONT = 10;
constexpr int ANSI_FIXED_FONT = 11;
constexpr int ANSI_VAR_FONT = 12;
constexpr int SYSTEM_FONT = 13;
constexpr int DEVICE_DEFAULT_FONT = 14;
constexpr int SYSTEM_FIXED_FONT = 16;

// Pen styles
constexpr int PS_SOLID = 0;
constexpr int PS_DASH = 1;
constexpr int PS_DOT = 2;
constexpr int PS_DASHDOT = 3;
constexpr int PS_DASHDOTDOT = 4;
constexpr int PS_NULL = 5;
constexpr int PS_INSIDEFRAME = 6;

// Brush styles
constexpr UINT BS_SOLID = 0;
constexpr UINT BS_NULL = 1;
constexpr UINT BS_HOLLOW = BS_NULL;
constexpr UINT BS_HATCHED = 2;
constexpr UINT BS_PATTERN = 3;
constexpr UINT BS_DIBPATTERN = 5;

// Background modes
constexpr int TRANSPARENT = 1;
constexpr int OPAQUE = 2;

// Stretch modes
constexpr int BLACKONWHITE = 1;
constexpr int WHITEONBLACK = 2;
constexpr int COLORONCOLOR = 3;

// Ternary raster operations: bits 16-23 are the truth table, indexed by
// (pattern << 2) | (source << 1) | destination.
constexpr DWORD SRCCOPY = 0x00CC0020;
// 0xEE has zeros only at indices 0 and 4, where source and destination are both 0, so the result
// is source OR destination.
constexpr DWORD SRCPAINT = 0x00EE0086;
constexpr DWORD SRCAND = 0x008800C6;
constexpr DWORD SRCINVERT = 0x00660046;
// 0x44 has bits 2 and 6 set, where source is 1 and destination 0: source AND NOT destination.
constexpr DWORD SRCERASE = 0x00440328;
constexpr DWORD NOTSRCCOPY = 0x00330008;
constexpr DWORD NOTSRCERASE = 0x001100A6;
constexpr DWORD MERGECOPY = 0x00C000CA;
constexpr DWORD MERGEPAINT = 0x00BB0226;
// 0xF0 sets indices 4 to 7, where the pattern is 1. Source makes no difference, which is what
// makes a code usable with PatBlt.
constexpr DWORD PATCOPY = 0x00F00021;
// Needs a source despite its name: 0xFB is zero only at index 2 (pattern 0, source 1, destination
// 0), giving pattern OR NOT source OR destination.
constexpr DWORD PATPAINT = 0x00FB0A09;
constexpr DWORD PATINVERT = 0x005A0049;
constexpr DWORD DSTINVERT = 0x00550009;
constexpr DWORD BLACKNESS = 0x00000042;
constexpr DWORD WHITENESS = 0x00FF0062;

// Device-independent bitmaps
constexpr DWORD BI_RGB = 0;
constexpr UINT DIB_RGB_COLORS = 0;
// The colour table then holds 16-bit palette indices instead of RGBQUADs, so its entries are 2
// bytes each and the pixels of a packed DIB start earlier.
constexpr UINT DIB_PAL_COLORS = 1;
constexpr DWORD CBM_INIT = 4;

// GetDeviceCaps indices
constexpr int DRIVERVERSION = 0;
constexpr int TECHNOLOGY = 2;
constexpr int HORZSIZE = 4;
constexpr int VERTSIZE = 6;
constexpr int HORZRES = 8;
constexpr int VERTRES = 10;
constexpr int BITSPIXEL = 12;
constexpr int PLANES = 14;
constexpr int NUMCOLORS = 24;
constexpr int ASPECTX = 40;
constexpr int ASPECTY = 42;
constexpr int ASPECTXY = 44;
constexpr int LOGPIXELSX = 88;
// Converts point sizes to lfHeight: 10 points at 96 pixels per inch is -MulDiv(10, 96, 72), which
// is -13.
constexpr int LOGPIXELSY = 90;
constexpr int SIZEPALETTE = 104;
// A result of the TECHNOLOGY index, not a DrawText format, though it shares the DT_ prefix and the
// value of DT_CENTER.
constexpr int DT_RASDISPLAY = 1;

// Font weights, character sets, pitch and family
constexpr int FW_DONTCARE = 0;
constexpr int FW_THIN = 100;
constexpr int FW_LIGHT = 300;
constexpr int FW_NORMAL = 400;
constexpr int FW_MEDIUM = 500;
constexpr int FW_SEMIBOLD = 600;
constexpr int FW_BOLD = 700;
constexpr int FW_HEAVY = 900;
constexpr BYTE ANSI_CHARSET = 0;
constexpr BYTE DEFAULT_CHARSET = 1;
constexpr BYTE SYMBOL_CHARSET = 2;
constexpr BYTE OEM_CHARSET = 255;
constexpr BYTE OUT_DEFAULT_PRECIS = 0;
constexpr BYTE CLIP_DEFAULT_PRECIS = 0;
constexpr BYTE DEFAULT_QUALITY = 0;
constexpr BYTE DRAFT_QUALITY = 1;
constexpr BYTE PROOF_QUALITY = 2;
constexpr BYTE DEFAULT_PITCH = 0;
constexpr BYTE FIXED_PITCH = 1;
constexpr BYTE VARIABLE_PITCH = 2;
constexpr BYTE FF_DONTCARE = 0x00;
constexpr BYTE FF_ROMAN = 0x10;
constexpr BYTE FF_SWISS = 0x20;
constexpr BYTE FF_MODERN = 0x30;
constexpr BYTE FF_SCRIPT = 0x40;
constexpr BYTE FF_DECORATIVE = 0x50;

// ExtTextOut options
constexpr UINT ETO_GRAYED = 0x0001;
constexpr UINT ETO_OPAQUE = 0x0002;
constexpr UINT ETO_CLIPPED = 0x0004;

// DrawText formats
constexpr UINT DT_TOP = 0x0000;
// Zero, like DT_TOP, so it cannot be tested with &; it holds when neither DT_CENTER nor DT_RIGHT
// is set.
constexpr UINT DT_LEFT = 0x0000;
constexpr UINT DT_CENTER = 0x0001;
constexpr UINT DT_RIGHT = 0x0002;
// Takes effect only together with DT_SINGLELINE, as does DT_BOTTOM.
constexpr UINT DT_VCENTER = 0x0004;
constexpr UINT DT_BOTTOM = 0x0008;
constexpr UINT DT_WORDBREAK = 0x0010;
constexpr UINT DT_SINGLELINE = 0x0020;
constexpr UINT DT_EXPANDTABS = 0x0040;
// The tab width then travels in the high byte of the format, over the flags from DT_NOCLIP up: a
// width of 4 is 0x0400, the same bit as DT_CALCRECT.
constexpr UINT DT_TABSTOP = 0x0080;
constexpr UINT DT_NOCLIP = 0x0100;
constexpr UINT DT_EXTERNALLEADING = 0x0200;
constexpr UINT DT_CALCRECT = 0x0400;
constexpr UINT DT_NOPREFIX = 0x0800;

// Region results of the clipping functions
constexpr int ERROR = 0;
// An empty clip region is a successful result; only ERROR reports failure.
constexpr int NULLREGION = 1;
constexpr int SIMPLEREGION = 2;
constexpr int COMPLEXREGION = 3;

// Built-in icons
inline LPCSTR IDI_APPLICATION = MAKEINTRESOURCE(32512);
// These pointers carry integer ids and must never be dereferenced. They are inline variables
// because the cast in MAKEINTRESOURCE is not allowed in a constant expression.
inline LPCSTR IDI_HAND = MAKEINTRESOURCE(32513);
inline LPCSTR IDI_QUESTION = MAKEINTRESOURCE(32514);
inline LPCSTR IDI_EXCLAMATION = MAKEINTRESOURCE(32515);
inline LPCSTR IDI_ASTERISK = MAKEINTRESOURCE(32516);

// ---------------------------------------------------------------------------
// Device contexts
// ---------------------------------------------------------------------------

HDC CreateCompatibleDC(HDC dc);
BOOL DeleteDC(HDC dc);
int SaveDC(HDC dc);
// Takes the number SaveDC returned, or a negative count back from the top of the stack: -1 is the
// latest save.
BOOL RestoreDC(HDC dc, int saved);
int GetDeviceCaps(HDC dc, int index);

COLORREF SetTextColor(HDC dc, COLORREF colour);
COLORREF GetTextColor(HDC dc);
COLORREF SetBkColor(HDC dc, COLORREF colour);
COLORREF GetBkColor(HDC dc);
int SetBkMode(HDC dc, int mode);

// Clipping, in logical coordinates, narrowing what the window manager allows.
int IntersectClipRect(HDC dc, int left, int top, int right, int bottom);
int ExcludeClipRect(HDC dc, int left, int top, int right, int bottom);
int GetClipBox(HDC dc, RECT* rect);

// ---------------------------------------------------------------------------
// Objects
// ---------------------------------------------------------------------------

HGDIOBJ GetStockObject(int object);
// Returns the object it replaces. Keep it and select it back before deleting your own object,
// since an object must not be deleted while a DC uses it.
HGDIOBJ SelectObject(HDC dc, HGDIOBJ object);
BOOL DeleteObject(HGDIOBJ object);
int GetObject(HGDIOBJ object, int size, void* buffer);

HPEN CreatePen(int style, int width, COLORREF colour);
HBRUSH CreateSolidBrush(COLORREF colour);
HBRUSH CreatePatternBrush(HBITMAP bitmap);
// The packed DIB is in a global memory block (GlobalAlloc).
HBRUSH CreateDIBPatternBrush(HGLOBAL packed, UINT usage);
HBRUSH CreateDIBPatternBrushPt(const void* packed, UINT usage);

HBITMAP CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits);
// A new memory DC holds a monochrome bitmap, so passing that DC here gives a monochrome bitmap;
// pass the window's DC to get its colours.
HBITMAP CreateCompatibleBitmap(HDC dc, int width, int height);
HBITMAP CreateDIBitmap(HDC dc, const BITMAPINFOHEADER* header, DWORD init, const void* bits,
                       const BITMAPINFO* info, UINT usage);
int GetDIBits(HDC dc, HBITMAP bitmap, UINT startScan, UINT scanLines, void* bits, BITMAPINFO* info,
              UINT usage);
int SetDIBitsToDevice(HDC dc, int x, int y, int width, int height, int xSrc, int ySrc,
                      UINT startScan, UINT scanLines, const void* bits, const BITMAPINFO* info,
                      UINT usage);
int StretchDIBits(HDC dc, int x, int y, int width, int height, int xSrc, int ySrc, int srcWidth,
                  int srcHeight, const void* bits, const BITMAPINFO* info, UINT usage, DWORD rop);
HBITMAP LoadBitmap(HINSTANCE instance, LPCSTR name);

// ---------------------------------------------------------------------------
// Drawing
// ---------------------------------------------------------------------------

COLORREF SetPixel(HDC dc, int x, int y, COLORREF colour);
COLORREF GetPixel(HDC dc, int x, int y);
// Returns the previous position, MAKELONG(x, y).
DWORD MoveTo(HDC dc, int x, int y);
// The halves are unsigned words, so negative coordinates need a cast to a signed 16-bit type: x =
// -5 comes back from LOWORD as 65531.
DWORD GetCurrentPosition(HDC dc);
// Draws up to but not including the end point, then makes it the current position, so joined lines
// do not draw a shared point twice.
BOOL LineTo(HDC dc, int x, int y);
BOOL Polyline(HDC dc, const POINT* points, int count);
BOOL Rectangle(HDC dc, int left, int top, int right, int bottom);
BOOL Ellipse(HDC dc, int left, int top, int right, int bottom);
BOOL Arc(HDC dc, int left, int top, int right, int bottom, int xStart, int yStart, int xEnd,
         int yEnd);

int FillRect(HDC dc, const RECT* rect, HBRUSH brush);
int FrameRect(HDC dc, const RECT* rect, HBRUSH brush);
void InvertRect(HDC dc, const RECT* rect);
// Drawn by XOR, so a second call with the same rectangle erases it.
void DrawFocusRect(HDC dc, const RECT* rect);

BOOL PatBlt(HDC dc, int x, int y, int width, int height, DWORD rop);
BOOL BitBlt(HDC dc, int x, int y, int width, int height, HDC src, int xSrc, int ySrc, DWORD rop);
BOOL StretchBlt(HDC dc, int x, int y, int width, int height, HDC src, int xSrc, int ySrc,
                int srcWidth, int srcHeight, DWORD rop);
// How StretchBlt and StretchDIBits make one pixel of the several source
// pixels that a shrink puts on it: AND them (black wins), OR them (white
// wins), or keep one. Returns the previous mode; 0 for a bad handle or mode.
int SetStretchBltMode(HDC dc, int mode);
int GetStretchBltMode(HDC dc);

// ---------------------------------------------------------------------------
// Icons
// ---------------------------------------------------------------------------

HICON LoadIcon(HINSTANCE instance, LPCSTR name);
BOOL DestroyIcon(HICON icon);
BOOL DrawIcon(HDC dc, int x, int y, HICON icon);

// ---------------------------------------------------------------------------
// Fonts and text
// ---------------------------------------------------------------------------

HFONT CreateFont(int height, int width, int escapement, int orientation, int weight, BYTE italic,
                 BYTE underline, BYTE strikeOut, BYTE charSet, BYTE outPrecision,
                 BYTE clipPrecision, BYTE quality, BYTE pitchAndFamily, LPCSTR face);
HFONT CreateFontIndirect(const LOGFONT* font);
BOOL GetTextMetrics(HDC dc, TEXTMETRIC* metrics);
int GetTextFace(HDC dc, int size, LPSTR face);
// Returns MAKELONG(width, height).
DWORD GetTextExtent(HDC dc, LPCSTR text, int count);
// Fills two full ints, so unlike GetTextExtent it is not limited to 16 bits for each dimension.
BOOL GetTextExtentPoint(HDC dc, LPCSTR text, int count, SIZE* size);
BOOL TextOut(HDC dc, int x, int y, LPCSTR text, int count);
// dx gives the advance from each character to the next and needs count entries; null uses the
// font's own widths.
BOOL ExtTextOut(HDC dc, int x, int y, UINT options, const RECT* rect, LPCSTR text, UINT count,
                const int* dx);
// count -1 means a NUL-terminated text. Returns the height of the text.
int DrawText(HDC dc, LPCSTR text, int count, RECT* rect, UINT format);
