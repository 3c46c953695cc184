# zodikon takes no arguments but these two: anything else is a usage error.
add_test(NAME zodikon_rejects_arguments
  COMMAND sh -c "\"$1\" --bogus 2>/dev/null; test $? -eq 2" sh $<TARGET_FILE:zodikon>)

# The transit calendar against the transit finder, day by day.
zodikon_unit_test(cli_transit_calendar_test
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/cli_transit_calendar_test.cpp
  LIBS zodikon_transit_calendar)

# calendar --ics read back by a real client of the format, Debian's
# python3-icalendar (the system's Python, which has it).
find_program(ZODIKON_SYSTEM_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH)
add_test(NAME cli_calendar_ics
  COMMAND ${ZODIKON_SYSTEM_PYTHON} ${CMAKE_CURRENT_LIST_DIR}/cli_ics_check.py $<TARGET_FILE:zodikon-cli>)

# In the C locale a name passes through as its bytes were typed (UTF-8 here),
# and a byte that is no UTF-8 becomes one "?", never two.
add_test(NAME cli_c_locale_passes_bytes
  COMMAND sh -c [=[
    out=$(LC_ALL=C "$1" report 01/20/90 12/19/1993 --name "$(printf 'Zo\303\253')" | head -n 1)
    [ "$out" = "$(printf 'Zo\303\253')'s horoscope for 12/19/1993" ] || { echo "UTF-8 name: $out"; exit 1; }
    out=$(LC_ALL=C "$1" report 01/20/90 12/19/1993 --name "$(printf 'Zo\353')" | head -n 1)
    [ "$out" = "Zo?'s horoscope for 12/19/1993" ] || { echo "Latin-1 name: $out"; exit 1; }
  ]=] sh $<TARGET_FILE:zodikon-cli>)
