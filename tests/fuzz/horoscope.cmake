zodikon_fuzz_target(fuzz_date_field ${CMAKE_CURRENT_SOURCE_DIR}/fuzz/fuzz_date_field.cpp
  zodikon_core)
