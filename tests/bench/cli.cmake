# zodikon-cli's transit calendar.
zodikon_benchmark(cli_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/cli_bench.cpp
  LIBS zodikon_transit_calendar)
