/*
 * Writes the results of the commands as JSON from the program's global tables: PositionList,
 * ChartTable, TransitList and BirthRecord. Nothing is computed here except the record's birth
 * year, so the caller must fill the table in question first. The functions build their document in
 * a local JsonWriter and print it with Finish. Texts in the program's encoding go through
 * ProgramTextToUtf8 on the way, mostly by way of Field.
 */
#include "cli/json_output.h"

#include <cstdio>
#include <cstring>

#include "cli/json_writer.h"
#include "cli/output_encoding.h"
#include "ephemeris/chart.h"
#include "ephemeris/positions.h"
#include "horoscope/transits.h"
#include "records/birth_record.h"

bool JsonOutput = false;

namespace {

std::string FullDate(const CalendarDate& date) {
    char text[FullDateSize];
    FormatFullDate(text, date);
    return text;
}

// A fixed-size text field of the program, up to its terminator.
std::string Field(const char* field, std::size_t size) {
    // The size bounds the search, so a field filled to its last byte, with no terminator, is not
    // read past its end.
    return ProgramTextToUtf8(field, strnlen(field, size));
}

// Adds a key and its array to the object that the caller has open. A day without transits gives an
// empty array, not a missing key.
void WriteTransitNames(JsonWriter& json) {
    json.Key("transits").BeginArray();
    for (int i = 0; i < TransitCount(); ++i)
        json.String(TransitList.names[i]);
    json.EndArray();
}

const char* RowKindName(std::uint16_t kind) {
    // Any kind other than NatalRow counts as transiting.
    return kind == NatalRow ? "natal" : "transiting";
}

} // namespace

void FormatFullDate(char text[FullDateSize], const CalendarDate& date) {
    // The widths are minimums: March 5, 1970 becomes 03/05/1970, while the year 10000 takes five
    // digits and still fits the buffer.
    std::snprintf(text, FullDateSize, "%02d/%02d/%04d", date.month, date.day, date.year);
}

void PrintPositionsJson(const CalendarDate& date) {
    JsonWriter json;
    json.BeginObject().Key("date").String(FullDate(date)).Key("positions").BeginArray();
    // The same index serves PositionList and BodyNames, so the two must keep the same order of
    // bodies.
    for (int b = 0; b < PositionCount; ++b) {
        const BodyPosition& p = PositionList[b];
        json.BeginObject()
            .Key("body")
            .String(BodyNames[b])
            .Key("degree")
            .Number(long{p.degree})
            .Key("sign")
            .Number(long{p.sign})
            .Key("signName")
            .String(SignTable[p.sign - 1].name)
            .Key("minutes")
            .Number(long{p.minutes})
            .EndObject();
    }
    json.EndArray().EndObject().Finish();
}

void PrintChartJson(const char* birthText, const CalendarDate& date) {
    JsonWriter json;
    json.BeginObject()
        .Key("birthDate")
        .String(Field(birthText, std::strlen(birthText)))
        .Key("date")
        .String(FullDate(date))
        .Key("rows")
        .BeginArray();
    // UsedRowCount bounds the loop because ChartTable can have rows that the current chart does
    // not use. "row" is the index in the table, the same number that the text output prints.
    for (int row = 0; row < UsedRowCount(); ++row) {
        const ChartRow& r = ChartTable[row];
        json.BeginObject()
            .Key("row")
            .Number(long{row})
            .Key("kind")
            .String(RowKindName(r.kind))
            .Key("body")
            .String(Field(r.bodyName, sizeof r.bodyName))
            .Key("sign")
            .String(Field(r.signName, sizeof r.signName))
            .Key("degree")
            .Number(long{r.degree})
            .Key("minutes")
            .Number(long{r.minutes})
            .Key("wheelDegree")
            .Number(long{r.wheelDegree})
            .EndObject();
    }
    json.EndArray().EndObject().Finish();
}

// "date" is the date asked for and "day" the one that the search stopped at; they differ when the
// transits found belong to a later day.
void PrintTransitsJson(const char* birthText, const CalendarDate& date) {
    JsonWriter json;
    json.BeginObject()
        .Key("birthDate")
        .String(Field(birthText, std::strlen(birthText)))
        .Key("date")
        .String(FullDate(date))
        .Key("day")
        .String(FullDate(TransitList.day));
    WriteTransitNames(json);
    json.EndObject().Finish();
}

// The length bounds the text, so it needs no terminator, but the title does. The date is not a
// parameter: it comes from HoroscopeDate, which must still be the one the report was built for.
void PrintReportJson(const char* birthText, const char* title, const char* text,
                     std::size_t length) {
    std::string lines;
    // Without the carriage returns, a line break of the report appears in the JSON string as \n
    // alone.
    for (std::size_t i = 0; i < length; ++i)
        if (text[i] != '\r')
            lines += text[i];
    JsonWriter json;
    json.BeginObject()
        .Key("birthDate")
        .String(Field(birthText, std::strlen(birthText)))
        .Key("date")
        .String(FullDate(HoroscopeDate))
        .Key("day")
        .String(FullDate(TransitList.day))
        .Key("title")
        .String(ProgramTextToUtf8(title, std::strlen(title)));
    WriteTransitNames(json);
    json.Key("text").String(ProgramTextToUtf8(lines.data(), lines.size())).EndObject().Finish();
}

// Writes the record's date as text and reads it back, so that the year follows the same rule as a
// birth date that was typed.
int BirthYearOfRecord() {
    char birthDate[BirthDateTextSize];
    FormatBirthDate(birthDate);
    return ReadBirthDateText(birthDate).year;
}

// "birthDate" is the field as stored, while "birthYear" is the whole year; "birthYearFrom" tells
// whether that year came from the extension or was derived from the date text.
void PrintRecordJson() {
    JsonWriter json;
    json.BeginObject()
        .Key("name")
        .String(Field(BirthRecord.name, sizeof BirthRecord.name))
        .Key("birthDate")
        .String(Field(BirthRecord.birthDate, sizeof BirthRecord.birthDate))
        .Key("birthYear")
        .Number(long{BirthYearOfRecord()})
        .Key("birthYearFrom")
        .String(FullBirthYear != NoFullBirthYear ? "extension" : "birthDate")
        .Key("birthTime")
        .String(Field(BirthRecord.birthTime, sizeof BirthRecord.birthTime))
        .Key("mapX")
        .Number(long{BirthRecord.mapX})
        .Key("mapY")
        .Number(long{BirthRecord.mapY})
        .Key("mapFractionX")
        .Number(static_cast<double>(BirthRecord.mapFractionX))
        .Key("mapFractionY")
        .Number(static_cast<double>(BirthRecord.mapFractionY))
        .EndObject()
        .Finish();
}
