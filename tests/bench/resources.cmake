# Resource look-up and the report.
zodikon_benchmark(resources_bench
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/resources_bench.cpp
  LIBS zodikon_core zodikon_resources)
