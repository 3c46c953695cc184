# The Birth Information window's pictures and its complete repaint.
zodikon_benchmark(forms_bench
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/forms_bench.cpp
  LIBS zodikon_app win16_automation)
