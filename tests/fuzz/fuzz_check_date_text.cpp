// Any text as a date field: a text found usable reads as a month of the year.
// (A leading zero lets a seven-digit text such as 0100210 through with day 0,
// as the check always has; the day arithmetic takes day 0 as the day before
// the first.) As a birth date, a usable text reads as a day of 1900-2099, and
// the record that takes it is usable exactly when the text is.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "ephemeris/calendar.h"
#include "records/birth_record.h"

static void CheckAsBirthDate(const char* text) {
    const int result = CheckBirthDateText(text);
    const DateTextFields date = ReadBirthDateText(text);
    if (result == 0 && (date.month < 1 || date.month > 12 || date.day < 0 || date.day > 31 ||
                        date.year < FirstFullBirthYear || date.year > LastFullBirthYear))
        std::abort();
    ClearBirthRecord();
    TakeBirthDate(text);
    char shown[BirthDateTextSize];
    FormatBirthDate(shown);
    const bool recordUsable = FullBirthYear != UnfitBirthDate && CheckBirthDateText(shown) == 0;
    if (recordUsable != (result == 0))
        std::abort();
    if (result == 0 && ReadBirthDateText(shown).year != date.year)
        std::abort();
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    int result = CheckDateText(text.c_str());
    DateTextFields date = ReadDateText(text.c_str());
    if (result != 0 && result != 1)
        std::abort();
    if (result == 0 && (date.month < 1 || date.month > 12 || date.day < 0 || date.day > 31))
        std::abort();
    CheckAsBirthDate(text.c_str());
    return 0;
}
