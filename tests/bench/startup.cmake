# Start-up of the program: a whole process to the painted Birth Information
# window and its memory, and the same start-up inside one process.
zodikon_benchmark(startup_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/startup_bench.cpp LIBS zodikon_app win16_automation)
target_compile_definitions(startup_bench PRIVATE
  ZODIKON_SHOT_PROGRAM="$<TARGET_FILE:zodikon-shot>")
add_dependencies(startup_bench zodikon-shot)
