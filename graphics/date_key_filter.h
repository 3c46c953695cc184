// The keystroke filter of the date fields (MM/DD/YY) and the time field
// (HH:MM): digits only, with the "/" and ":" put in as the user types. It
// looks only at the length of the text, never at the caret.
#pragma once

#include <win16/win16.h>

// What becomes of a character typed into a field whose text is length long.
enum class KeyVerdict {
    Pass,          // handed to the edit control
    PassWithSlash, // handed on, then a "/" as if typed
    PassWithColon, // handed on, then a ":" as if typed
    Drop,          // thrown away silently
    Refuse,        // thrown away with a beep
};

// Whether the field is one of the filtered ones.
BOOL IsFilteredField(WORD id);
KeyVerdict FilterDateKey(WORD id, int length, char character);
