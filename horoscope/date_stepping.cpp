#include "horoscope/date_stepping.h"

#include <cstdlib>
#include <initializer_list>

#include <win16/win16.h>

int NearestYear(int month, int day, int yy, const CalendarDate& shown) {
    const int shownYear = shown.year;
    const DayNumber shownDay = DayNumberOf(shown.month, shown.day, shownYear);
    const auto distance = [&](int year) {
        return std::abs(DayNumberOf(month, day, year) - shownDay);
    };
    const int century = shownYear - ((shownYear % 100) + 100) % 100;
    int best = century - 100 + yy;
    for (int candidate : {century + yy, century + 100 + yy})
        if (distance(candidate) < distance(best))
            best = candidate;
    return best;
}

void FormatDateFieldText(char text[DateFieldTextSize], const CalendarDate& date) {
    const int yy = ((date.year % 100) + 100) % 100;
    wsprintf(text, "%02.2d/%02.2d/%02.2d", date.month, date.day, yy);
}

namespace {

// yy counts the years from 1900; with two digits it stays within 0-99.
struct FieldDay {
    int month;
    int day;
    int yy;
    bool fullYear; // the text had four digits of the year
};

FieldDay ReadFieldDay(const char* text) {
    const bool fullYear = HasFourDigitYear(text);
    const DateTextFields fields = fullYear ? ReadBirthDateText(text) : ReadDateText(text);
    return {fields.month, fields.day, fields.year - 1900, fullYear};
}

bool Fits(const FieldDay& d) {
    return DayFitsMonth(d.day, d.month, static_cast<float>(d.yy));
}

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
    if (d.yy == 100 && !d.fullYear)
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
    while (d.day > 1 && !Fits(d))
        --d.day;
    if (d.yy < 0 && !d.fullYear)
        d.yy = 99;
}

} // namespace

int CheckDateFieldText(const char* text) {
    return HasFourDigitYear(text) ? CheckBirthDateText(text) : CheckDateText(text);
}

CalendarDate ReadDateFieldText(const char* text, const CalendarDate& shown) {
    const FieldDay d = ReadFieldDay(text);
    CalendarDate date = shown;
    date.month = static_cast<std::uint8_t>(d.month);
    date.day = static_cast<std::uint8_t>(d.day);
    date.year = static_cast<std::int16_t>(d.fullYear ? 1900 + d.yy
                                                     : NearestYear(d.month, d.day, d.yy, shown));
    return date;
}

void StepDateText(char text[DateFieldTextSize], CalendarDate& shown, bool forward) {
    FieldDay d = ReadFieldDay(text);
    // Four digits of a year far outside the field's (a typed 0000) are typed
    // wrong too; a step just past 1900-2099 still steps on.
    const bool yearTypedWrong = d.fullYear && (d.yy < -1 || d.yy > 200);
    if (d.month < 1 || d.month > 12 || d.day < 1 || d.day > 31 || yearTypedWrong) {
        FormatDateFieldText(text, shown);
        d = ReadFieldDay(text);
    }
    if (forward)
        StepForward(d);
    else
        StepBack(d);
    if (d.fullYear)
        wsprintf(text, "%02.2d/%02.2d/%04.4d", d.month, d.day, 1900 + d.yy);
    else
        wsprintf(text, "%02.2d/%02.2d/%02.2d", d.month, d.day, d.yy);
    shown = ReadDateFieldText(text, shown);
}
