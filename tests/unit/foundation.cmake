# The ephemeris, the transit finder, the birth record file and the kernel.
set(unit_dir ${CMAKE_CURRENT_SOURCE_DIR}/unit)
zodikon_unit_test(ephemeris_tests
  SOURCES ${unit_dir}/ephemeris_calendar_test.cpp
          ${unit_dir}/ephemeris_positions_test.cpp
          ${unit_dir}/ephemeris_chart_test.cpp
          ${unit_dir}/horoscope_transits_test.cpp
  LIBS zodikon_core)
zodikon_unit_test(records_tests
  SOURCES ${unit_dir}/records_record_file_test.cpp
          ${unit_dir}/records_safe_save_test.cpp
          ${unit_dir}/records_shared_folder_test.cpp
  LIBS zodikon_core)
zodikon_unit_test(kernel_tests
  SOURCES ${unit_dir}/kernel_format_test.cpp
          ${unit_dir}/kernel_profile_test.cpp
          ${unit_dir}/kernel_files_test.cpp
          ${unit_dir}/kernel_safe_replace_test.cpp
          ${unit_dir}/kernel_rewrite_crash_test.cpp
  LIBS win16_kernel)
target_include_directories(kernel_tests PRIVATE ${PROJECT_SOURCE_DIR}/win16)
