// The horoscope day's date field as the user may type it: whatever the
// field holds, a step of the arrows gives a proper day, and reading the text
// back stays within the day's fields.
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "horoscope/date_stepping.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 3)
        return 0;
    CalendarDate shown{static_cast<std::uint8_t>(1 + data[0] % 28),
                       static_cast<std::uint8_t>(1 + data[1] % 12),
                       static_cast<std::int16_t>(1900 + data[2] % 200), 0};
    char text[DateFieldTextSize] = {};
    const std::size_t length = size - 3 < DateFieldTextSize - 1 ? size - 3 : DateFieldTextSize - 1;
    std::memcpy(text, data + 3, length);

    // A text the field accepts means a day of 1900-2099 (four digits) or the
    // year with its two digits nearest the day shown, which lies less than 51
    // years away (51 in a tie between two years' days, where the earlier wins).
    const CalendarDate read = ReadDateFieldText(text, shown);
    if (read.month > 99 || read.day > 99)
        std::abort();
    const bool fullYear = HasFourDigitYear(text);
    if (CheckDateFieldText(text) == 0 &&
        (fullYear ? read.year < 1900 || read.year > 2099 : std::abs(read.year - shown.year) > 51))
        std::abort();

    // A step writes MM/DD/YY, or MM/DD/YYYY for a text that had four digits.
    StepDateText(text, shown, (data[0] & 1) != 0);
    const std::size_t stepped = std::strlen(text);
    if ((stepped != 8 && stepped != 10) || text[2] != '/' || text[5] != '/')
        std::abort();
    if (shown.month < 1 || shown.month > 12 || shown.day < 1 || shown.day > 31)
        std::abort();
    return 0;
}
