# The programs' --help and --version, and zodikon-cli's JSON and calendar,
# against golden files.
set(golden_dir ${PROJECT_SOURCE_DIR}/tests/golden/cli)
foreach(case
    zodikon-cli:cli-help zodikon-cli:cli-version
    zodikon:zodikon-help zodikon:zodikon-version
    zodikon-shot:shot-help zodikon-shot:shot-version
    zodikon-cli:positions-1995-json zodikon-cli:chart-1990-json
    zodikon-cli:transits-1990-json zodikon-cli:report-1990-json
    zodikon-cli:record-mary-json zodikon-cli:calendar-1990 zodikon-cli:calendar-1990-json)
  string(REPLACE ":" ";" case "${case}")
  list(GET case 0 program)
  list(GET case 1 golden)
  add_test(NAME golden_${golden}
    COMMAND ${CMAKE_COMMAND} -DCLI=$<TARGET_FILE:${program}> -DGOLDEN=${golden_dir}/${golden}.txt
            -P ${PROJECT_SOURCE_DIR}/tests/golden/compare_cli.cmake)
endforeach()

# zodikon takes no arguments but these two: anything else is a usage error.
add_test(NAME zodikon_rejects_arguments
  COMMAND sh -c "\"$1\" --bogus 2>/dev/null; test $? -eq 2" sh $<TARGET_FILE:zodikon>)

# The transit calendar against the transit finder, day by day.
zodikon_unit_test(cli_transit_calendar_test
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/cli_transit_calendar_test.cpp
  LIBS zodikon_transit_calendar)
