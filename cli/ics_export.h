// zodikon-cli calendar --ics: the transit days of a range as an iCalendar
// file (RFC 5545) on standard output, written with libical: one all-day
// event a day, the transits as its summary ("Venus Square Moon"), the day's
// report as its description, and a UID made of the person and the day, so
// that importing a newer file again updates the events instead of adding
// them twice.
#pragma once

#include <string>

#include "ephemeris/calendar.h"

struct IcsRequest {
    const char* birthText; // as on the command line, a usable birth date
    std::string name;      // the person's name, UTF-8; may be empty
    bool serious = true;   // the report's variant
};

// "Venus Square Moon" for "VenSqMoo".
std::string SpelledTransit(const char* name);

// The UID of a person's event on a day: the same name, birth date and day
// give the same UID, whichever form the birth date was typed in.
std::string EventUid(const std::string& name, const char* birthText, const CalendarDate& day);

// Writes the calendar for the days from first to last. Expects the natal
// chart of the birth date in ChartTable.
void PrintTransitCalendarIcs(const IcsRequest& request, const CalendarDate& first,
                             const CalendarDate& last);
