# Every malformed argument: exit 2 and one line on stderr, nothing on stdout.
set(cases
  "positions|1/1/1900" "positions|13/01/1900" "positions|02/30/1990" "positions|00/10/1990"
  "positions|01/01/19x0" "chart|13/01/90|01/01/1990" "chart|012345678|01/01/1990"
  "chart|01/20/90|12/19/9" "transits|01/20/90|31/12/1993" "transits|07/04/2150|12/20/2026"
  "chart|07/04/200|01/01/1990" "sign|07/04/20051" "report|02/30/2004|01/01/1990" "check" "record"
  "unknown|x" "positions|01/01/1900|extra" "--encoding=utf7|positions|01/01/1900"
  "calendar|01/20/90|01/01/1990" "calendar|01/20/90|01/02/1990|01/01/1990"
  "calendar|01/20/90|01/01/1900|01/02/2000" "calendar|13/20/90|01/01/1990|01/02/1990"
  "calendar|01/20/90|12/01/2026|12/31/2026|--ics|--variant|odd"
  "--json|calendar|01/20/90|12/01/2026|12/31/2026|--ics"
  "calendar|01/20/90|12/01/2026|12/31/2026|--name|Mary"
  "calendar|01/20/90|12/01/9999|01/31/10000|--ics" "--bogus|positions|01/01/1900" ""
  "step|up|12/31/99" "texts|resources")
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

# What the line says: the problem, in the user's words. ARGS=>TEXT.
set(messages
  "bogus=>unknown command \"bogus\""
  "positions=>positions needs a date"
  "chart|01/20/90=>chart needs a birth date and a date"
  "calendar|01/20/90|12/01/2026=>calendar needs a birth date and the first and the last day"
  "step|up=>step needs up or down"
  "positions|01/01/1900|extra=>positions takes no argument \"extra\""
  "record|/nonexistent/none.ntl=>cannot open the record file: \"/nonexistent/none.ntl\": No such file or directory"
  "calendar|01/20/90|12/01/2026|12/31/2026|--ics|--variant|odd=>the variant is serious or silly")
foreach(case IN LISTS messages)
  string(REGEX REPLACE "=>.*" "" arguments "${case}")
  string(REGEX REPLACE ".*=>" "" wanted "${case}")
  string(REPLACE "|" ";" arguments "${arguments}")
  execute_process(COMMAND ${CLI} ${arguments} ERROR_VARIABLE err RESULT_VARIABLE status)
  string(FIND "${err}" "${wanted}" at)
  if(NOT status EQUAL 2 OR at EQUAL -1)
    message(FATAL_ERROR "zodikon-cli ${arguments}: status ${status}, stderr '${err}', wanted '${wanted}'")
  endif()
endforeach()
