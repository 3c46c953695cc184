# The GDI's share of a full window repaint, and its parts.
zodikon_benchmark(gdi_repaint_bench
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/gdi_repaint_bench.cpp
  LIBS win16)
target_include_directories(gdi_repaint_bench PRIVATE ${PROJECT_SOURCE_DIR}/win16)
