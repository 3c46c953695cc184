// The horoscope day as its date field shows it: MM/DD/YY with the last two
// digits of the year, read back as the year with those digits nearest to the
// day shown, so the field works in every century. (Birth dates keep their
// own rule, 1900 + YY, which the record files rely on.)
#pragma once

#include "ephemeris/calendar.h"

constexpr int DateFieldTextSize = 12;

// The year ending in the two digits yy (0-99) nearest to shownYear; of two
// equally near, the earlier.
int NearestYear(int yy, int shownYear);

void FormatDateFieldText(char text[DateFieldTextSize], const CalendarDate& date);

// The day a date field text means beside the day shown: month and day from
// its digits, the year by NearestYear.
CalendarDate ReadDateFieldText(const char* text, const CalendarDate& shown);

// One step of the arrow buttons: the day after (forward) or before the day in
// text, written back into text and into shown. A text that holds no month
// 1-12 and day 1-31 (empty, or typed wrong) steps from shown instead.
void StepDateText(char text[DateFieldTextSize], CalendarDate& shown, bool forward);
