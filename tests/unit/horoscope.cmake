# The horoscope day's date field and zodikon-cli step.
zodikon_unit_test(horoscope_date_stepping_test
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/horoscope_date_stepping_test.cpp
  LIBS zodikon_core)
