/*
 * Turns a date field's text with its two-digit year into a full date and back, and moves it by one
 * day. A step parses the text, falls back on the shown date if month or day is out of range,
 * changes the day and rewrites the text. The century lives only in the shown date, so the two must
 * be kept together.
 */
#include "horoscope/date_stepping.h"

#include <cstdlib>
#include <initializer_list>

#include <win16/win16.h>

int NearestYear(int yy, int shownYear) {
    // With 1998 shown and yy 3, century is 1900; 1803, 1903 and 2003 are 195, 95 and 5 years away,
    // so 2003 wins. The double remainder also handles negative years.
    const int century = shownYear - ((shownYear % 100) + 100) % 100;
    int best = century - 100 + yy;
    for (int candidate : {century + yy, century + 100 + yy})
        if (std::abs(candidate - shownYear) < std::abs(best - shownYear))
            best = candidate;
    return best;
}

void FormatDateFieldText(char text[DateFieldTextSize], const CalendarDate& date) {
    const int yy = ((date.year % 100) + 100) % 100;
    wsprintf(text, "%02.2d/%02.2d/%02.2d", date.month, date.day, yy);
}

namespace {

struct FieldDay {
    int month;
    int day;
    int yy;
};

FieldDay ReadFieldDay(const char* text) {
    const DateTextFields fields = ReadDateText(text);
    return {fields.month, fields.day, fields.year - 1900};
}

bool Fits(const FieldDay& d) {
    return DayFitsMonth(d.day, d.month, static_cast<float>(d.yy));
}

// From 12/31/99 the day overflows, then the month, then the year, giving 01/01/00.
void StepForward(FieldDay& d) {
    ++d.day;
    if (!Fits(d)) {
        d.day = 1;
        ++d.month;
    }
    if (d.month > 12) {
        d.month = 1;
        ++d.yy;
    }
    if (d.yy == 100)
        d.yy = 0;
}

// A day that does not fit its month after the step (from a typed 02/31) is
// lowered until it does, so the step always lands on a day that exists.
void StepBack(FieldDay& d) {
    --d.day;
    if (d.day == 0) {
        d.day = 31;
        --d.month;
        if (d.month == 0) {
            d.month = 12;
            --d.yy;
        }
    }
    // Stepping back from 03/01 first gives 02/31, which is lowered to the last day of February.
    while (d.day > 1 && !Fits(d))
        --d.day;
    if (d.yy < 0)
        d.yy = 99;
}

} // namespace

CalendarDate ReadDateFieldText(const char* text, const CalendarDate& shown) {
    const FieldDay d = ReadFieldDay(text);
    CalendarDate date = shown;
    date.month = static_cast<std::uint8_t>(d.month);
    date.day = static_cast<std::uint8_t>(d.day);
    date.year = static_cast<std::int16_t>(NearestYear(d.yy, shown.year));
    return date;
}

void StepDateText(char text[DateFieldTextSize], CalendarDate& shown, bool forward) {
    FieldDay d = ReadFieldDay(text);
    if (d.month < 1 || d.month > 12 || d.day < 1 || d.day > 31) {
        FormatDateFieldText(text, shown);
        d = ReadFieldDay(text);
    }
    if (forward)
        StepForward(d);
    else
        StepBack(d);
    wsprintf(text, "%02.2d/%02.2d/%02.2d", d.month, d.day, d.yy);
    // The new text is read against the old shown date, so 01/01/00 after a day in 1999 becomes
    // 2000.
    shown = ReadDateFieldText(text, shown);
}
