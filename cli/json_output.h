// zodikon-cli --json: each command's result as one JSON document (UTF-8),
// from the same tables that its lines come from.
#pragma once

#include <cstddef>

#include "ephemeris/calendar.h"

// Set by --json on the command line.
extern bool JsonOutput;

// The date as the program writes it, MM/DD/YYYY (more digits after 9999).
constexpr int FullDateSize = 16;
void FormatFullDate(char text[FullDateSize], const CalendarDate& date);

// PositionList, computed for the date.
void PrintPositionsJson(const CalendarDate& date);
// ChartTable, built for the birth text and the date.
void PrintChartJson(const char* birthText, const CalendarDate& date);
// TransitList, found from the date on.
void PrintTransitsJson(const char* birthText, const CalendarDate& date);
// The report for HoroscopeDate, with the day and names of TransitList; its
// title and text in the program's encoding.
void PrintReportJson(const char* birthText, const char* title, const char* text,
                     std::size_t length);
// The whole birth year of BirthRecord: from the record's extension when it
// has one, else 1900 + its two-digit year.
int BirthYearOfRecord();
// BirthRecord, as loaded from its file.
void PrintRecordJson();
