// The birth chart: the natal positions, the natal Moon and the transiting
// positions of the horoscope day, in one table of rows; and the name tables
// of bodies, aspects and signs.
#pragma once

#include <cstdint>

#include "ephemeris/calendar.h"

constexpr int NameSize = 12;

enum Body { Sun, Mercury, Venus, Mars, Jupiter, Saturn, Uranus, Neptune, Pluto, Moon, BodyCount };
constexpr int AspectCount = 5; // Conjunct, Sextile, Square, Trine, Opposite
constexpr int SignCount = 12;  // 1 Aries .. 12 Pisces

extern const char BodyNames[BodyCount][NameSize];
extern const char AspectNames[AspectCount][NameSize];

struct SignEntry {
    char name[NameSize];
    std::int16_t base; // the wheel degree of the sign's 0 degrees
};
extern const SignEntry SignTable[SignCount];

struct SunSignEntry {
    std::int16_t month;
    std::int16_t firstDayOfLater;
    std::int16_t laterSign;
    std::int16_t earlierSign;
};
extern const SunSignEntry SunSignTable[SignCount];

enum RowKind : std::uint16_t { EmptyRow = 0, NatalRow = 256, TransitRow = 258 };

struct ChartRow {
    std::uint16_t kind;
    char bodyName[NameSize];
    char signName[NameSize]; // empty in the Moon row
    std::int16_t degree;
    std::int16_t minutes;
    std::int16_t wheelDegree; // degrees counted from 0 Cancer, 0-359
};

constexpr int ChartRowCount = 20;
extern ChartRow ChartTable[ChartRowCount];

// Builds the whole table from a birth-date text (MM/DD/YY or MM/DD/YYYY) and
// HoroscopeDate. A text whose month is not 1-12 names no sign; the table is
// then left as it is and the result is false.
bool BuildChartTable(const char* dateText);
void SunSignByDate(int month, int day);
// The name of the natal Sun's sign text: the sign name of ChartTable row 0,
// empty while there is no chart.
const char* SunSignTextName();
void FillNatalRows();
void AddMoonRow(int month, int day, int year);
void AppendTransitRows(const CalendarDate& date);
int UsedRowCount();
void ClearChartTable();
// Empties the rows of one kind (the transit finder clears every TransitRow).
void ClearChartRows(RowKind kind);
