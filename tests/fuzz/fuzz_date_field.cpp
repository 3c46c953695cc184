// The horoscope day's date field as the user may type it: whatever the
// field holds, a step of the arrows gives a proper MM/DD/YY day, and reading
// the text back stays within the day's fields.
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

    const CalendarDate read = ReadDateFieldText(text, shown);
    if (read.month > 99 || read.day > 99 || std::abs(read.year - shown.year) > 50)
        std::abort();

    StepDateText(text, shown, (data[0] & 1) != 0);
    if (std::strlen(text) != 8 || text[2] != '/' || text[5] != '/')
        std::abort();
    if (shown.month < 1 || shown.month > 12 || shown.day < 1 || shown.day > 31)
        std::abort();
    return 0;
}
