#include "cli/birth_text.h"

#include <cstring>

#include "ephemeris/calendar.h"

// A two-digit text is taken as the field takes it: at most 8 characters and
// a month that names one; a four-digit year must be a whole usable date.
bool UsableBirthText(const char* text) {
    if (std::strlen(text) > 8)
        return HasFourDigitYear(text) && CheckBirthDateText(text) == 0;
    const int month = ReadDateText(text).month;
    return month >= 1 && month <= 12;
}
