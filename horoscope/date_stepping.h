// The horoscope day as its date field shows it: MM/DD/YY with the last two
// digits of the year, read back as the year with those digits nearest to the
// day shown, so the field works in every century. A date typed with its full
// year, MM/DD/YYYY for 1900-2099, is that year. (Birth dates keep their own
// rule for two digits, 1900 + YY, which the record files rely on.)
#pragma once

#include "ephemeris/calendar.h"

constexpr int DateFieldTextSize = 12;

// The year ending in the two digits yy (0-99) whose month and day lie nearest
// to the day shown, counted in days; of two equally near, the earlier.
int NearestYear(int month, int day, int yy, const CalendarDate& shown);

void FormatDateFieldText(char text[DateFieldTextSize], const CalendarDate& date);

// 0 when the field's text is a day the horoscope can show: a date text as the
// calendar takes it, or MM/DD/YYYY with a day of its month in 1900-2099; 1
// when not.
int CheckDateFieldText(const char* text);

// The day a date field text means beside the day shown: month and day from
// its digits, the year by NearestYear, or the four digits typed.
CalendarDate ReadDateFieldText(const char* text, const CalendarDate& shown);

// One step of the arrow buttons: the day after (forward) or before the day in
// text, written back into text (with four digits of the year when it had
// them) and into shown. A text that holds no month 1-12 and day 1-31, or
// four digits of a year far from 1900-2099 (empty, or typed wrong), steps
// from shown instead.
void StepDateText(char text[DateFieldTextSize], CalendarDate& shown, bool forward);
