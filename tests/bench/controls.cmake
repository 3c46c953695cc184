# The controls: typing to the repaint, scrolling the report.
zodikon_benchmark(controls_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/controls_bench.cpp LIBS win16_automation)
