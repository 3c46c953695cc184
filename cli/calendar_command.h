// zodikon-cli calendar: the days of a range that have transits.
#pragma once

// calendar BIRTHTEXT MM/DD/YYYY MM/DD/YYYY: one line a day with a transit,
// "12/21/2026 SunSqMar MerTrVen", over at most 100 years.
int RunCalendarCommand(int argc, char** argv);
