zodikon_benchmark(records_bench
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/records_bench.cpp
  LIBS zodikon_app win16_automation)
