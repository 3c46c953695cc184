/*
 * Fills ChartTable from a birth date and the horoscope day. Natal positions go in first, then the
 * Moon, then the transits, each group appended at the first empty row. Both sets of positions pass
 * through the shared PositionList, so the natal ones must be copied into rows before
 * AppendTransitRows computes the next set.
 */
#include "ephemeris/chart.h"

#include <cstring>

#include "ephemeris/positions.h"

const char BodyNames[BodyCount][NameSize] = {"Sun",    "Mercury", "Venus",   "Mars",  "Jupiter",
                                             "Saturn", "Uranus",  "Neptune", "Pluto", "Moon"};

const char AspectNames[AspectCount][NameSize] = {"Conjunct", "Sextile", "Square", "Trine",
                                                 "Opposite"};

// "Sagitarius" is the name of that sign's description text, spelled so.
const SignEntry SignTable[SignCount] = {
    {"Aries", 270},      {"Taurus", 300},    {"Gemini", 330},   {"Cancer", 0},
    {"Leo", 30},         {"Virgo", 60},      {"Libra", 90},     {"Scorpio", 120},
    {"Sagitarius", 150}, {"Capricorn", 180}, {"Aquarius", 210}, {"Pisces", 240},
};

// Signs change within a month: in March the sign is 12 (Pisces) up to the 20th and 1 (Aries) from
// the 21st.
const SunSignEntry SunSignTable[SignCount] = {
    {1, 20, 11, 10}, {2, 19, 12, 11}, {3, 21, 1, 12}, {4, 20, 2, 1},
    {5, 21, 3, 2},   {6, 21, 4, 3},   {7, 22, 5, 4},  {8, 23, 6, 5},
    {9, 23, 7, 6},   {10, 23, 8, 7},  {11, 22, 9, 8}, {12, 22, 10, 9},
};

ChartRow ChartTable[ChartRowCount];

static void FillRow(int row, RowKind kind, int body, const BodyPosition& position) {
    ChartRow& r = ChartTable[row];
    // Signs count from 1, and neither the sign nor the row is checked here. Degree 5 of Leo gets
    // wheelDegree 5 + 30 = 35.
    const SignEntry& sign = SignTable[position.sign - 1];
    r.kind = kind;
    std::memcpy(r.bodyName, BodyNames[body], NameSize);
    std::memcpy(r.signName, sign.name, NameSize);
    r.degree = position.degree;
    r.minutes = position.minutes;
    r.wheelDegree = static_cast<std::int16_t>(position.degree + sign.base);
}

static void FillPositionRows(RowKind kind) {
    int n = UsedRowCount();
    // Adds all the positions or none. Nine natal rows, the Moon and nine transits use 19 of the 20
    // rows, so a second set of transits does not fit.
    if (n + PositionCount > ChartRowCount)
        return; // the table has no room; callers clear the transit rows first
    for (int b = 0; b < PositionCount; ++b)
        FillRow(n + b, kind, b, PositionList[b]);
}

bool BuildChartTable(const char* dateText) {
    DateTextFields date = ReadBirthDateText(dateText);
    if (date.month < 1 || date.month > 12)
        return false;
    ComputePositions(CenturiesSince1900(date.month, date.day, date.year));
    // Has to come between ComputePositions and FillNatalRows, because it replaces the Sun's sign
    // in PositionList, which FillNatalRows then copies.
    SunSignByDate(date.month, date.day);
    FillNatalRows();
    AddMoonRow(date.month, date.day, date.year);
    AppendTransitRows(HoroscopeDate);
    return true;
}

void SunSignByDate(int month, int day) {
    for (const SunSignEntry& entry : SunSignTable) {
        if (entry.month == month) {
            PositionList[0].sign = static_cast<std::uint8_t>(
                day < entry.firstDayOfLater ? entry.earlierSign : entry.laterSign);
            return;
        }
    }
}

void FillNatalRows() {
    ClearChartTable();
    FillPositionRows(NatalRow);
}

void AddMoonRow(int month, int day, int year) {
    int n = UsedRowCount();
    if (n >= ChartRowCount)
        return;
    // 15 degrees a day from 9 Capricorn (longitude 279) on 1 January 1900.
    std::int64_t days = DayNumberOf(month, day, year) - 2415020;
    // The second remainder brings dates before 1900 into 0-359: 20 days earlier gives -21, then
    // 339, which is 9 degrees of sign 12.
    int longitude = static_cast<int>(((279 + 15 * days) % 360 + 360) % 360);
    int sign = longitude / 30 + 1;
    ChartRow& r = ChartTable[n];
    std::memset(&r, 0, sizeof r);
    r.kind = NatalRow;
    std::memcpy(r.bodyName, BodyNames[Moon], NameSize);
    r.degree = static_cast<std::int16_t>(longitude - 30 * (sign - 1));
    r.minutes = 37; // placed by a daily rate, not computed: the row has always read 37
    r.wheelDegree = static_cast<std::int16_t>(r.degree + SignTable[sign - 1].base);
}

void AppendTransitRows(const CalendarDate& date) {
    ComputePositions(CenturiesSince1900(date.month, date.day, date.year));
    FillPositionRows(TransitRow);
}

int UsedRowCount() {
    int n = 0;
    while (n < ChartRowCount && ChartTable[n].kind != EmptyRow)
        ++n;
    return n;
}

void ClearChartTable() {
    std::memset(ChartTable, 0, sizeof ChartTable);
}

// UsedRowCount stops at the first empty row, so the used rows must stay contiguous. Clearing the
// transits keeps that, as they come last; clearing the natal rows alone would make the count 0.
void ClearChartRows(RowKind kind) {
    for (ChartRow& row : ChartTable)
        if (row.kind == kind)
            std::memset(&row, 0, sizeof row);
}

// Points into the table itself, so the text changes when the chart is rebuilt or cleared.
const char* SunSignTextName() {
    return ChartTable[0].signName;
}
