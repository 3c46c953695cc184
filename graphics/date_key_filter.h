// The keystroke filter of the date and time fields: digits only, with the "/"
// and ":" separators put in as the user types.
#pragma once

#include <win16/win16.h>

// What becomes of a character typed into field id whose text is length long.
enum class KeyVerdict { Pass, PassWithSlash, PassWithColon, Drop, Refuse };
KeyVerdict FilterDateKey(WORD id, int length, char character);
