// Any text as a date field: a text found usable reads as a month of the year.
// (A leading zero lets a seven-digit text such as 0100210 through with day 0,
// as the check always has; the day arithmetic takes day 0 as the day before
// the first.)
#include <cstdint>
#include <cstdlib>
#include <string>

#include "ephemeris/calendar.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    int result = CheckDateText(text.c_str());
    DateTextFields date = ReadDateText(text.c_str());
    if (result != 0 && result != 1)
        std::abort();
    if (result == 0 && (date.month < 1 || date.month > 12 || date.day < 0 || date.day > 31))
        std::abort();
    return 0;
}
