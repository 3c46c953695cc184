// Base types of the win16 API: sizes as the 16-bit API has them, except that
// LPARAM and LRESULT are pointer-sized so that they can carry pointers on a
// 64-bit machine. LOWORD/HIWORD/MAKELONG work on the low 32 bits, so every
// "low 16 bits / high 16 bits" packing of the 16-bit API works as written.
#pragma once

#include <cstddef>
#include <cstdint>

#define FAR
#define NEAR
#define PASCAL
#define CALLBACK
#define WINAPI
#define EXPORT

using BYTE = std::uint8_t;
using WORD = std::uint16_t;
using DWORD = std::uint32_t;
using UINT = std::uint16_t;
using BOOL = int;
using LONG = std::int32_t;
using LONG_PTR = std::intptr_t;
using WPARAM = std::uint16_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;
using ATOM = std::uint16_t;
using COLORREF = std::uint32_t;

using LPSTR = char*;
using LPCSTR = const char*;
using LPVOID = void*;

constexpr BOOL TRUE = 1;
constexpr BOOL FALSE = 0;

// Handles are 16-bit; 0 means none. Each kind has its own table in the layer.
using HANDLE = std::uint16_t;
using HWND = HANDLE;
using HMENU = HANDLE;
using HICON = HANDLE;
using HCURSOR = HANDLE;
using HINSTANCE = HANDLE;
using HGLOBAL = HANDLE;
using HRSRC = HANDLE;
using HDC = HANDLE;
using HGDIOBJ = HANDLE;
using HFONT = HANDLE;
using HBRUSH = HANDLE;
using HPEN = HANDLE;
using HBITMAP = HANDLE;
using HRGN = HANDLE;
using HFILE = int;

using WNDPROC = LRESULT (*)(HWND, UINT, WPARAM, LPARAM);
using DLGPROC = BOOL (*)(HWND, UINT, WPARAM, LPARAM);
using WNDENUMPROC = BOOL (*)(HWND, LPARAM);
using FARPROC = LRESULT (*)(HWND, UINT, WPARAM, LPARAM);
using TIMERPROC = void (*)(HWND, UINT, UINT, DWORD);

struct POINT {
    int x;
    int y;
};

struct SIZE {
    int cx;
    int cy;
};

// Right and bottom are outside the rectangle.
struct RECT {
    int left;
    int top;
    int right;
    int bottom;
};

using LPRECT = RECT*;
using LPPOINT = POINT*;

constexpr WORD LOWORD(LPARAM l) {
    return static_cast<WORD>(static_cast<std::uintptr_t>(l) & 0xFFFF);
}
constexpr WORD HIWORD(LPARAM l) {
    return static_cast<WORD>((static_cast<std::uintptr_t>(l) >> 16) & 0xFFFF);
}
constexpr BYTE LOBYTE(WORD w) {
    return static_cast<BYTE>(w & 0xFF);
}
constexpr BYTE HIBYTE(WORD w) {
    return static_cast<BYTE>(w >> 8);
}
constexpr LONG MAKELONG(WORD low, WORD high) {
    return static_cast<LONG>(static_cast<DWORD>(low) | (static_cast<DWORD>(high) << 16));
}
constexpr LPARAM MAKELPARAM(WORD low, WORD high) {
    return MAKELONG(low, high);
}
constexpr DWORD MAKEPOINT_DWORD(int x, int y) {
    return static_cast<DWORD>(MAKELONG(static_cast<WORD>(x), static_cast<WORD>(y)));
}
constexpr COLORREF RGB(int r, int g, int b) {
    return static_cast<COLORREF>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
constexpr BYTE GetRValue(COLORREF c) {
    return static_cast<BYTE>(c & 0xFF);
}
constexpr BYTE GetGValue(COLORREF c) {
    return static_cast<BYTE>((c >> 8) & 0xFF);
}
constexpr BYTE GetBValue(COLORREF c) {
    return static_cast<BYTE>((c >> 16) & 0xFF);
}

// An integer resource id travels as a name pointer whose value is below 0x10000.
inline LPCSTR MAKEINTRESOURCE(WORD id) {
    return reinterpret_cast<LPCSTR>(static_cast<std::uintptr_t>(id));
}
inline bool IS_INTRESOURCE(LPCSTR name) {
    return (reinterpret_cast<std::uintptr_t>(name) >> 16) == 0;
}
