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

bool IsShortBirthDate(const char* text) {
    static const char shape[] = "99/99/99";
    for (int i = 0; shape[i] != '\0'; ++i) {
        const bool digit = text[i] >= '0' && text[i] <= '9';
        if (shape[i] == '9' ? !digit : text[i] != shape[i])
            return false;
    }
    return text[sizeof shape - 1] == '\0';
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
            FullBirthYear = date.year >= FirstExtendedBirthYear ? date.year : NoFullBirthYear;
            return;
        }
    }
    CopyIntoBirthDate(text);
    FullBirthYear =
        std::strlen(text) < sizeof BirthRecord.birthDate ? NoFullBirthYear : UnfitBirthDate;
}

void FormatBirthDate(char text[BirthDateTextSize]) {
    const char* date = BirthRecord.birthDate;
    if (!IsShortBirthDate(date) || FullBirthYear == UnfitBirthDate || CheckDateText(date) != 0) {
        std::snprintf(text, BirthDateTextSize, "%.*s",
                      static_cast<int>(strnlen(date, sizeof BirthRecord.birthDate - 1)), date);
        return;
    }
    const int year = FullBirthYear >= FirstFullBirthYear && FullBirthYear <= LastFullBirthYear
                         ? FullBirthYear
                         : 1900 + (date[6] - '0') * 10 + (date[7] - '0');
    std::snprintf(text, BirthDateTextSize, "%.6s%04d", date, year);
}
