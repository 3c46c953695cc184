"""zodikon-cli calendar --ics, read back by python3-icalendar: one all-day
event per day of the plain calendar, its summary the spelled transits, its
description the day's report in the variant asked for, stable UIDs, the
person in the calendar's name, and lines folded and ended as RFC 5545 says.

usage: cli_ics_check.py ZODIKON-CLI"""
import datetime
import os
import subprocess
import sys

import icalendar

cli = sys.argv[1]
env = dict(os.environ, LANG="C.UTF-8", LC_ALL="C.UTF-8", ZODIKON_TODAY="2026-11-30")
failures = []


def run(*args):
    return subprocess.run([cli, *args], env=env, check=True, capture_output=True).stdout


def check(condition, what):
    if not condition:
        failures.append(what)


def events(ics):
    calendar = icalendar.Calendar.from_ical(ics)
    return calendar, [c for c in calendar.walk() if c.name == "VEVENT"]


def spelled(name):
    bodies = ["Sun", "Mercury", "Venus", "Mars", "Jupiter", "Saturn", "Uranus", "Neptune",
              "Pluto", "Moon"]
    aspects = ["Conjunct", "Sextile", "Square", "Trine", "Opposite"]
    full = lambda names, short: next(n for n in names if n.startswith(short))
    return " ".join([full(bodies, name[:3]), full(aspects, name[3:5]), full(bodies, name[5:])])


def report(day, silly):
    args = ["report", "01/20/90", day] + (["--silly"] if silly else [])
    text = run(*args).decode()
    return text.split("\n\n", 1)[1].strip("\n")


birth, first, last = "01/20/90", "12/01/2026", "12/31/2026"
days = {}
for line in run("calendar", birth, first, last).decode().splitlines():
    day, *names = line.split()
    days[datetime.datetime.strptime(day, "%m/%d/%Y").date()] = names
check(len(days) > 5, f"the plain calendar has only {len(days)} days")

for variant, silly in (("serious", False), ("silly", True)):
    raw = run("calendar", birth, first, last, "--ics", "--variant", variant, "--name", "Zoë Müller")
    calendar, found = events(raw)
    check(calendar.get("X-WR-CALNAME") == "Zoë Müller's horoscope",
          f"{variant}: calendar name {calendar.get('X-WR-CALNAME')!r}")
    check(calendar.get("NAME") == "Zoë Müller's horoscope", f"{variant}: NAME {calendar.get('NAME')!r}")
    check(str(calendar.get("VERSION")) == "2.0", f"{variant}: VERSION")
    check(len(found) == len(days), f"{variant}: {len(found)} events for {len(days)} days")
    for event in found:
        start = event.decoded("DTSTART")
        check(type(start) is datetime.date, f"{variant}: {start!r} is not an all-day date")
        check(event.decoded("DTEND") == start + datetime.timedelta(days=1),
              f"{variant} {start}: DTEND {event.decoded('DTEND')}")
        names = days.get(start, [])
        check(str(event["SUMMARY"]) == ", ".join(map(spelled, names)),
              f"{variant} {start}: summary {event['SUMMARY']!r} for {names}")
        wanted = report(start.strftime("%m/%d/%Y"), silly)
        check(str(event["DESCRIPTION"]) == wanted,
              f"{variant} {start}: description {str(event['DESCRIPTION'])[:60]!r}...")
        check(event.decoded("DTSTAMP") == datetime.datetime(2026, 11, 30, tzinfo=datetime.timezone.utc),
              f"{variant} {start}: DTSTAMP {event.decoded('DTSTAMP')}")
    uids = [str(e["UID"]) for e in found]
    check(len(set(uids)) == len(uids), f"{variant}: UIDs repeat")
    # The serialization: CRLF line ends, lines folded to at most 75 octets,
    # the report's commas and line breaks escaped.
    lines = raw.split(b"\r\n")
    check(lines[-1] == b"" and b"\n" not in b"".join(lines), f"{variant}: not CRLF line ends")
    check(max(len(line) for line in lines) <= 75, f"{variant}: a line longer than 75 octets")
    check(any(line.startswith(b" ") for line in lines), f"{variant}: no folded line")

# The same person, with the birth date typed in the other form, gives the same
# UIDs; another person, other UIDs; a later export of an overlapping range
# gives the shared days the same UIDs.
def uids(*args):
    return {e.decoded("DTSTART"): str(e["UID"]) for e in events(run("calendar", *args, "--ics"))[1]}

mary = uids("01/20/90", first, last, "--name", "Mary")
check(mary == uids("01/20/1990", first, last, "--name", "Mary"), "the birth date's form changes UIDs")
later = uids("01/20/90", "12/15/2026", "01/15/2027", "--name", "Mary")
check(all(later[d] == mary[d] for d in later if d in mary), "a later export changes UIDs")
other = uids("01/20/90", first, last, "--name", "Ann")
check(not set(other.values()) & set(mary.values()), "two people share UIDs")
unnamed = events(run("calendar", birth, first, last, "--ics"))[0]
check("01/20/1990" in str(unnamed.get("X-WR-CALNAME")), f"unnamed: {unnamed.get('X-WR-CALNAME')!r}")

if failures:
    print("\n".join("FAIL: " + f for f in failures))
    sys.exit(1)
print("calendar --ics: read back and checked")
