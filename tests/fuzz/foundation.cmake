zodikon_fuzz_target(fuzz_record_file ${CMAKE_CURRENT_SOURCE_DIR}/fuzz/fuzz_record_file.cpp
  zodikon_core)
zodikon_fuzz_target(fuzz_settings_file ${CMAKE_CURRENT_SOURCE_DIR}/fuzz/fuzz_settings_file.cpp
  win16_kernel)
target_include_directories(fuzz_settings_file PRIVATE ${PROJECT_SOURCE_DIR}/win16)
zodikon_fuzz_target(fuzz_check_date_text
  ${CMAKE_CURRENT_SOURCE_DIR}/fuzz/fuzz_check_date_text.cpp zodikon_core)
