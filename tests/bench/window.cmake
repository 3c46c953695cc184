# The window manager: full repaint, process start to first paint, idle CPU.
add_executable(window_first_paint ${CMAKE_CURRENT_LIST_DIR}/window_first_paint.cpp)
target_link_libraries(window_first_paint PRIVATE win16_main win16)
zodikon_benchmark(window_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/window_bench.cpp LIBS win16_automation)
target_compile_definitions(window_bench PRIVATE
  ZODIKON_FIRST_PAINT_PROGRAM="$<TARGET_FILE:window_first_paint>")
add_dependencies(window_bench window_first_paint)
