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
  LIBS zodikon_core)
zodikon_unit_test(kernel_tests
  SOURCES ${unit_dir}/kernel_format_test.cpp
          ${unit_dir}/kernel_profile_test.cpp
          ${unit_dir}/kernel_files_test.cpp
          ${unit_dir}/kernel_safe_replace_test.cpp
  LIBS win16_kernel)
target_include_directories(kernel_tests PRIVATE ${PROJECT_SOURCE_DIR}/win16)

# zodikon-cli's outputs against golden files.
foreach(golden positions-1900 positions-1995 chart-1990 transits-1990 record-mary)
  add_test(NAME cli_${golden}
    COMMAND ${CMAKE_COMMAND} -DCLI=$<TARGET_FILE:zodikon-cli>
            -DGOLDEN=${PROJECT_SOURCE_DIR}/tests/golden/cli/${golden}.txt
            -P ${PROJECT_SOURCE_DIR}/tests/golden/compare_cli.cmake)
endforeach()
add_test(NAME cli_malformed_arguments
  COMMAND ${CMAKE_COMMAND} -DCLI=$<TARGET_FILE:zodikon-cli>
          -P ${PROJECT_SOURCE_DIR}/tests/golden/malformed_cli.cmake)
