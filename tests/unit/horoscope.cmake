# The horoscope day's date field and zodikon-cli step.
zodikon_unit_test(horoscope_date_stepping_test
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/horoscope_date_stepping_test.cpp
  LIBS zodikon_core)

foreach(golden step-century step-leap-day)
  add_test(NAME cli_${golden}
    COMMAND ${CMAKE_COMMAND} -DCLI=$<TARGET_FILE:zodikon-cli>
            -DGOLDEN=${PROJECT_SOURCE_DIR}/tests/golden/cli/${golden}.txt
            -P ${PROJECT_SOURCE_DIR}/tests/golden/compare_cli.cmake)
endforeach()
