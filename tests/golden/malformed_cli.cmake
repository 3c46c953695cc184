# Every malformed argument: exit 2 and one line on stderr, nothing on stdout.
set(cases
  "positions|1/1/1900" "positions|13/01/1900" "positions|02/30/1990" "positions|00/10/1990"
  "positions|01/01/19x0" "chart|13/01/90|01/01/1990" "chart|012345678|01/01/1990"
  "chart|01/20/90|12/19/93" "transits|01/20/90|31/12/1993" "transits|07/04/2150|12/20/2026"
  "chart|07/04/200|01/01/1990" "sign|07/04/20051" "report|02/30/2004|01/01/1990" "check" "record"
  "unknown|x" "positions|01/01/1900|extra" "--encoding=utf7|positions|01/01/1900"
  "calendar|01/20/90|01/01/1990" "calendar|01/20/90|01/02/1990|01/01/1990"
  "calendar|01/20/90|01/01/1900|01/02/2000" "calendar|13/20/90|01/01/1990|01/02/1990")
foreach(case IN LISTS cases)
  string(REPLACE "|" " " shown "${case}")
  string(REPLACE "|" ";" case "${case}")
  execute_process(COMMAND ${CLI} ${case} OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
  string(REGEX MATCHALL "\n" newlines "${err}")
  list(LENGTH newlines count)
  if(NOT status EQUAL 2 OR NOT out STREQUAL "" OR NOT count EQUAL 1)
    message(FATAL_ERROR "zodikon-cli ${shown}: status ${status}, stdout '${out}', stderr '${err}'")
  endif()
endforeach()
