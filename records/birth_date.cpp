// The record's birth date in its two forms: MM/DD/YY in birthDate alone, and
// MM/DD/YYYY as MM/DD/YY with the full year beside the record.
#include <cstdio>
#include <cstring>

#include "ephemeris/calendar.h"
#include "records/birth_record.h"

int FullBirthYear = NoFullBirthYear;

// Copies as a text field takes a typed text: at most its size - 1
// characters and the terminator; the bytes after it stay as they were.
static void CopyIntoBirthDate(const char* text) {
    const std::size_t length = strnlen(text, sizeof BirthRecord.birthDate - 1);
    std::memcpy(BirthRecord.birthDate, text, length);
    BirthRecord.birthDate[length] = '\0';
}

void TakeBirthDate(const char* text) {
    if (HasFourDigitYear(text)) {
        const DateTextFields date = ReadBirthDateText(text);
        if (date.year >= FirstFullBirthYear && date.year <= LastFullBirthYear) {
            char digits[DateDigitsSize];
            DateDigits(text, digits);
            char shortForm[sizeof BirthRecord.birthDate];
            std::snprintf(shortForm, sizeof shortForm, "%.2s/%.2s/%.2s", digits, digits + 2,
                          digits + 6);
            CopyIntoBirthDate(shortForm);
            FullBirthYear = date.year;
            return;
        }
    }
    CopyIntoBirthDate(text);
    FullBirthYear =
        std::strlen(text) < sizeof BirthRecord.birthDate ? NoFullBirthYear : UnfitBirthDate;
}

void FormatBirthDate(char text[BirthDateTextSize]) {
    const std::size_t length = strnlen(BirthRecord.birthDate, sizeof BirthRecord.birthDate - 1);
    if (FullBirthYear >= FirstFullBirthYear && FullBirthYear <= LastFullBirthYear && length >= 2)
        std::snprintf(text, BirthDateTextSize, "%.*s%04d", static_cast<int>(length - 2),
                      BirthRecord.birthDate, FullBirthYear);
    else
        std::snprintf(text, BirthDateTextSize, "%.*s", static_cast<int>(length),
                      BirthRecord.birthDate);
}
