zodikon_benchmark(foundation_bench
  SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/bench/foundation_bench.cpp
  LIBS zodikon_core)
