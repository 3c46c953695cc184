# zodikon takes no arguments but these two: anything else is a usage error.
add_test(NAME zodikon_rejects_arguments
  COMMAND sh -c "\"$1\" --bogus 2>/dev/null; test $? -eq 2" sh $<TARGET_FILE:zodikon>)

# The transit calendar against the transit finder, day by day.
zodikon_unit_test(cli_transit_calendar_test
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/cli_transit_calendar_test.cpp
  LIBS zodikon_transit_calendar)
