// KERNEL: files, settings files, memory blocks, resources, formatting, time.
#pragma once

#include <cstdarg>

#include "win16/resource.h"
#include "win16/types.h"

// ---- Formatting -------------------------------------------------------------
// printf-style, with the directives of the 16-bit API: %d %i %u %x %X %c %s %%,
// flags '-' and '0', a width and a precision, and the 'l' size (a 32-bit LONG).
// Like the API's own, the output is at most 1024 characters including the NUL.
constexpr int WSPRINTF_LIMIT = 1024;
int wsprintf(LPSTR buffer, LPCSTR format, ...);
int wvsprintf(LPSTR buffer, LPCSTR format, va_list args);

// number * numerator / denominator, computed without overflow and rounded to
// the nearest integer, a half away from zero; -1 when the denominator is 0.
int MulDiv(int number, int numerator, int denominator);

// ---- Settings files ---------------------------------------------------------
// A bare file name lives in the settings directory. A null key lists all keys
// of the section, each ended by a NUL, the list by another.
int GetPrivateProfileString(LPCSTR section, LPCSTR key, LPCSTR defaultValue, LPSTR buffer, int size,
                            LPCSTR file);
// A null value removes the key, a null key the whole section. The file is
// read again under a lock on it and replaced whole; a file that cannot be read
// whole, or is not an ordinary file, is not written.
BOOL WritePrivateProfileString(LPCSTR section, LPCSTR key, LPCSTR value, LPCSTR file);

// ---- Files ------------------------------------------------------------------
constexpr HFILE HFILE_ERROR = -1;
constexpr int OFS_MAXPATHNAME = 128;

struct OFSTRUCT {
    BYTE cBytes;
    BYTE fFixedDisk;
    WORD nErrCode;
    BYTE reserved[4];
    char szPathName[OFS_MAXPATHNAME];
};
using LPOFSTRUCT = OFSTRUCT*;

constexpr UINT OF_READ = 0x0000;
constexpr UINT OF_WRITE = 0x0001;
constexpr UINT OF_READWRITE = 0x0002;
constexpr UINT OF_SHARE_COMPAT = 0x0000;
constexpr UINT OF_SHARE_EXCLUSIVE = 0x0010;
constexpr UINT OF_SHARE_DENY_WRITE = 0x0020;
constexpr UINT OF_SHARE_DENY_READ = 0x0030;
constexpr UINT OF_SHARE_DENY_NONE = 0x0040;
constexpr UINT OF_PARSE = 0x0100;
constexpr UINT OF_DELETE = 0x0200;
constexpr UINT OF_VERIFY = 0x0400;
constexpr UINT OF_SEARCH = 0x0400;
constexpr UINT OF_CANCEL = 0x0800;
constexpr UINT OF_CREATE = 0x1000;
constexpr UINT OF_PROMPT = 0x2000;
constexpr UINT OF_EXIST = 0x4000;
constexpr UINT OF_REOPEN = 0x8000;

constexpr int READ = 0;
constexpr int WRITE = 1;
constexpr int READ_WRITE = 2;

// A bare name is looked for in the current directory, then in the data
// directory; a file created under a bare name goes to the data directory.
// A created file (OF_CREATE, _lcreat) replaces the old one only when it is
// closed and every write succeeded, so a crash or a full disk leaves the old
// file whole (more in kernel/atomic_file.h). A file that is read must be an
// ordinary file: anything else of the name is passed over like a missing file.
// Only the settings and the data directory are created when missing.
HFILE OpenFile(LPCSTR name, LPOFSTRUCT info, UINT style);
HFILE _lcreat(LPCSTR name, int attributes);
UINT _lread(HFILE file, LPVOID buffer, UINT count);
UINT _lwrite(HFILE file, LPCSTR buffer, UINT count);
LONG _llseek(HFILE file, LONG offset, int origin);
HFILE _lclose(HFILE file);

// A new unique name "<dir>/~<prefix><hex>.tmp" in the data directory; with
// unique 0 the number is chosen and an empty file of that name is made, so
// that the number stays taken. Each call looks on from the number that the
// last one took; an error other than "exists" ends the search at once. The
// drive letter has no meaning here.
constexpr BYTE TF_FORCEDRIVE = 0x80;
UINT GetTempFileName(BYTE driveLetter, LPCSTR prefix, UINT unique, LPSTR tempFileName);

// ---- File errors ------------------------------------------------------------
// The DOS error codes that OFSTRUCT and GetLastFileError report.
constexpr WORD ERROR_FILE_NOT_FOUND = 2;
constexpr WORD ERROR_PATH_NOT_FOUND = 3; // the folder does not exist
constexpr WORD ERROR_TOO_MANY_OPEN_FILES = 4;
constexpr WORD ERROR_ACCESS_DENIED = 5; // the file may not be written
constexpr WORD ERROR_NOT_ENOUGH_MEMORY = 8;
constexpr WORD ERROR_INVALID_ACCESS = 12; // not an ordinary file (a device, a folder, a pipe)
constexpr WORD ERROR_WRITE_PROTECT = 19;  // a read-only file system
constexpr WORD ERROR_READ_FAULT = 30;     // the old file could not be read whole
constexpr WORD ERROR_GEN_FAILURE = 31;    // any other failure of the disk
constexpr WORD ERROR_FILE_EXISTS = 80;    // no unused name was left
constexpr WORD ERROR_CANNOT_MAKE = 82;    // the folder refuses a new file
constexpr WORD ERROR_DISK_FULL = 112;
constexpr WORD ERROR_FILENAME_EXCED_RANGE = 206;
constexpr WORD ERROR_DIRECTORY = 267; // a folder of the path is a file
// Not a DOS code: a link in a shared folder (sticky, writable by everyone)
// that another user made, which a write does not follow.
constexpr WORD ERROR_FOREIGN_LINK = 0x7F01;

// Why the latest failed file operation (OpenFile, _lwrite, _lclose,
// GetTempFileName, WritePrivateProfileString) failed, and into path (when not
// null) the file or folder that the failure concerns: the folder for a
// read-only or full file system and for a folder that refuses a new file or
// does not exist, the file that stands where a folder of the path should be,
// otherwise the file. 0 before any failure.
WORD GetLastFileError(LPSTR path, int size);

// ---- Global memory blocks ---------------------------------------------------
constexpr UINT GMEM_FIXED = 0x0000;
constexpr UINT GMEM_MOVEABLE = 0x0002;
constexpr UINT GMEM_NOCOMPACT = 0x0010;
constexpr UINT GMEM_NODISCARD = 0x0020;
constexpr UINT GMEM_ZEROINIT = 0x0040;
constexpr UINT GMEM_MODIFY = 0x0080;
constexpr UINT GMEM_DISCARDABLE = 0x0100;
constexpr UINT GMEM_SHARE = 0x2000;
constexpr UINT GMEM_DDESHARE = 0x2000;
constexpr UINT GHND = GMEM_MOVEABLE | GMEM_ZEROINIT;
constexpr UINT GPTR = GMEM_FIXED | GMEM_ZEROINIT;

HGLOBAL GlobalAlloc(UINT flags, DWORD bytes);
// A locked block keeps its place: it grows only while no lock is held.
HGLOBAL GlobalReAlloc(HGLOBAL block, DWORD bytes, UINT flags);
void* GlobalLock(HGLOBAL block);
BOOL GlobalUnlock(HGLOBAL block);  // TRUE while the block is still locked
HGLOBAL GlobalFree(HGLOBAL block); // 0 on success, the block when it was not freed
DWORD GlobalSize(HGLOBAL block);

// ---- Time -------------------------------------------------------------------
struct SYSTEMDATE {
    WORD year;      // the full year
    BYTE month;     // 1-12
    BYTE day;       // 1-31
    BYTE dayOfWeek; // 0 = Sunday
};
// Today, or the day that the setting ZODIKON_TODAY=YYYY-MM-DD names.
void GetSystemDate(SYSTEMDATE* date);
// Milliseconds since the program started.
DWORD GetTickCount();
// The count of the 18.2 Hz system timer.
DWORD GetTimerTicks();
// Gives up the processor for about the given milliseconds, handling no
// messages (under the virtual clock of the tests, moves its ticks on by them).
void Sleep(DWORD milliseconds);
