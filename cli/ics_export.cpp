/*
 * Builds an iCalendar document in memory with libical and prints it when the last day has been
 * added. PrintTransitCalendarIcs sets up the calendar, and ForEachTransitDay then calls AddDay,
 * which turns the current TransitList into an event. An Export carries the request, the calendar
 * and a common time stamp to that callback. The report text and the names pass through the
 * program's encoding and reach libical as UTF-8.
 */
#include "cli/ics_export.h"

#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <libical/ical.h>

#include <win16/environment.h>
#include <win16/win16.h>

#include "cli/output_encoding.h"
#include "cli/transit_calendar.h"
#include "ephemeris/chart.h"
#include "horoscope/report.h"
#include "horoscope/transits.h"

namespace {

// The full name whose first letters a transit name abbreviates.
const char* FullName(const char* const* names, int count, const char* abbreviation,
                     std::size_t length) {
    // The first match in table order wins, so the names of a table must differ within the letters
    // compared: three for bodies, two for aspects.
    for (int i = 0; i < count; ++i)
        if (std::strncmp(names[i], abbreviation, length) == 0)
            return names[i];
    return nullptr;
}

// What AddDay needs besides TransitList. Both pointers are borrowed: PrintTransitCalendarIcs frees
// the calendar, and the request must outlive the walk over the days.
struct Export {
    const IcsRequest* request;
    icalcomponent* calendar;
    icaltimetype stamp;
};

icaltimetype DateValue(const CalendarDate& date) {
    // Starting from the null date marks the value as a date without a time, which makes the event
    // an all-day one.
    icaltimetype value = icaltime_null_date();
    value.year = date.year;
    value.month = date.month;
    value.day = date.day;
    return value;
}

// The time the file is written, or the start of ZODIKON_TODAY when that
// fixes the day (so that a test or a reproducible run writes the same file).
icaltimetype StampTime() {
    int year = 0, month = 0, day = 0;
    if (win16::environment::TodaySetting(year, month, day)) {
        // The hours, minutes and seconds stay zero: a setting of December 21, 2026 is written as
        // 20261221T000000Z.
        icaltimetype stamp = icaltime_null_time();
        stamp.year = year;
        stamp.month = month;
        stamp.day = day;
        stamp.zone = icaltimezone_get_utc_timezone();
        return stamp;
    }
    return icaltime_current_time_with_zone(icaltimezone_get_utc_timezone());
}

// The report as UTF-8 with plain line feeds and no blank lines at either end; empty when no report
// could be built. The handle from BuildReportText belongs to this function, which copies the text
// out before it unlocks and frees the memory.
std::string ReportText(const CalendarDate& day, bool serious) {
    const HGLOBAL report = BuildReportText(day, serious ? TRUE : FALSE);
    if (report == 0)
        return {};
    const char* text = static_cast<const char*>(GlobalLock(report));
    std::string lines;
    for (const char* c = text; *c != '\0'; ++c)
        if (*c != '\r')
            lines += *c;
    GlobalUnlock(report);
    GlobalFree(report);
    while (!lines.empty() && lines.back() == '\n')
        lines.pop_back();
    // A text of nothing but line breaks is already empty here; find_first_not_of then gives npos,
    // and erasing from 0 is still valid.
    lines.erase(0, lines.find_first_not_of('\n'));
    return ProgramTextToUtf8(lines.data(), lines.size());
}

void AddDay(void* context) {
    auto& out = *static_cast<Export*>(context);
    // The day is copied and the names are spelled out before ReportText runs, so the event does
    // not depend on what building a report leaves in TransitList.
    const CalendarDate day = TransitList.day;
    std::string summary;
    for (int i = 0; i < TransitCount(); ++i) {
        if (i > 0)
            summary += ", ";
        summary += SpelledTransit(TransitList.names[i]);
    }
    // DTEND is exclusive in iCalendar, so an event of one day ends on the following date:
    // 12/21/2026 gets 12/22/2026.
    CalendarDate next = day;
    NextDay(next);
    icalcomponent* event = icalcomponent_new_vevent();
    icalcomponent_add_property(
        event,
        icalproperty_new_uid(EventUid(out.request->name, out.request->birthText, day).c_str()));
    icalcomponent_add_property(event, icalproperty_new_dtstamp(out.stamp));
    icalcomponent_add_property(event, icalproperty_new_dtstart(DateValue(day)));
    // One day; a date DTSTART alone means the same, and is all that 12/31/9999
    // can have, the last day a four-digit year holds.
    if (next.year <= 9999)
        icalcomponent_add_property(event, icalproperty_new_dtend(DateValue(next)));
    icalcomponent_add_property(event, icalproperty_new_summary(summary.c_str()));
    icalcomponent_add_property(
        event, icalproperty_new_description(ReportText(day, out.request->serious).c_str()));
    icalcomponent_add_property(event, icalproperty_new_transp(ICAL_TRANSP_TRANSPARENT));
    // From here the calendar owns the event together with its properties; freeing the calendar
    // frees them too.
    icalcomponent_add_component(out.calendar, event);
}

} // namespace

std::string SpelledTransit(const char* name) {
    static const char* const Bodies[] = {BodyNames[0], BodyNames[1], BodyNames[2], BodyNames[3],
                                         BodyNames[4], BodyNames[5], BodyNames[6], BodyNames[7],
                                         BodyNames[8], BodyNames[9]};
    static const char* const Aspects[] = {AspectNames[0], AspectNames[1], AspectNames[2],
                                          AspectNames[3], AspectNames[4]};
    // The lists are written out by hand, so a change in the number of bodies or aspects stops the
    // build here until they match.
    static_assert(std::size(Bodies) == BodyCount && std::size(Aspects) == AspectCount);
    // The fixed offsets below need the full length: "VenSqMoo" splits into "Ven" at 0, "Sq" at 3
    // and "Moo" at 5. A name of another length, or with an unknown part, is returned unchanged.
    if (std::strlen(name) != TransitNameLength)
        return name;
    const char* transiting = FullName(Bodies, BodyCount, name, 3);
    const char* aspect = FullName(Aspects, AspectCount, name + 3, 2);
    const char* natal = FullName(Bodies, BodyCount, name + 5, 3);
    if (transiting == nullptr || aspect == nullptr || natal == nullptr)
        return name;
    return std::string(transiting) + " " + aspect + " " + natal;
}

// Calendar programs recognize an event by this text, so a change to the hash, its input or the
// format makes a new import add events beside the old ones.
std::string EventUid(const std::string& name, const char* birthText, const CalendarDate& day) {
    const DateTextFields birth = ReadBirthDateText(birthText);
    char person[64];
    // Hashing the date as read, not as typed, makes 03/05/70 and 03/05/1970 both give "19700305".
    // The line break separates the date from the name that follows.
    std::snprintf(person, sizeof person, "%04d%02d%02d\n", birth.year, birth.month, birth.day);
    // FNV-1a over the birth date and the name.
    std::uint64_t hash = 0xcbf29ce484222325u;
    for (const std::string& part : {std::string(person), name})
        for (unsigned char c : part)
            hash = (hash ^ c) * 0x100000001b3u;
    char uid[96];
    std::snprintf(uid, sizeof uid, "%04d%02d%02d-%016" PRIx64 "@zodikon.org", day.year, day.month,
                  day.day, hash);
    return uid;
}

void PrintTransitCalendarIcs(const IcsRequest& request, const CalendarDate& first,
                             const CalendarDate& last) {
    icalcomponent* calendar = icalcomponent_new_vcalendar();
    icalcomponent_add_property(calendar, icalproperty_new_version("2.0"));
    icalcomponent_add_property(
        calendar, icalproperty_new_prodid("-//Zodikon//zodikon-cli " ZODIKON_VERSION "//EN"));
    icalcomponent_add_property(calendar, icalproperty_new_calscale("GREGORIAN"));
    const DateTextFields birth = ReadBirthDateText(request.birthText);
    char born[16];
    std::snprintf(born, sizeof born, "%02d/%02d/%04d", birth.month, birth.day, birth.year);
    const std::string title = request.name.empty()
                                  ? std::string("Horoscope for the birth date ") + born
                                  : request.name + "'s horoscope";
    // The title is given twice, as NAME and as the older extension X-WR-CALNAME, since calendar
    // programs differ in which of them they read.
    icalcomponent_add_property(calendar, icalproperty_new_name(title.c_str()));
    icalproperty* shownName = icalproperty_new_x(title.c_str());
    icalproperty_set_x_name(shownName, "X-WR-CALNAME");
    icalcomponent_add_property(calendar, shownName);

    Export out{&request, calendar, StampTime()};
    ForEachTransitDay(first, last, AddDay, &out);
    // The _r form returns a buffer that the caller owns, hence the free after printing.
    char* text = icalcomponent_as_ical_string_r(calendar);
    std::fputs(text, stdout);
    std::free(text);
    icalcomponent_free(calendar);
}
