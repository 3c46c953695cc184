# The ephemeris, the transit finder, the birth record file and the kernel.
set(unit_dir ${CMAKE_CURRENT_SOURCE_DIR}/unit)
zodikon_unit_test(ephemeris_tests
  SOURCES ${unit_dir}/ephemeris_calendar_test.cpp
          ${unit_dir}/ephemeris_positions_test.cpp
          ${unit_dir}/ephemeris_chart_test.cpp
          ${unit_dir}/horoscope_transits_test.cpp
  LIBS zodikon_core)
# The every-day positions again with processor features hidden from glibc, so
# that each vector math entry point runs the code it falls back to: without
# AVX-512DQ the eight-lane arctangent uses the four-lane code, without AVX2
# the four-lane functions use the two-lane ones, without SSE4.1 the two-lane
# ones call the scalar functions, and with all of them and FMA hidden the
# scalar functions are libm's generic ones.
if(ZODIKON_LIBMVEC)
  foreach(hidden -AVX512DQ -AVX2 -SSE4_1 -AVX512F,-AVX512DQ,-AVX2,-FMA,-SSE4_1)
    string(REGEX REPLACE "[^A-Za-z0-9]+" "_" suffix "without${hidden}")
    add_test(NAME ephemeris_positions_${suffix}
      COMMAND ephemeris_tests --gtest_filter=ComputePositions.EveryDay*)
    set_tests_properties(ephemeris_positions_${suffix} PROPERTIES ENVIRONMENT
      "ZODIKON_SOURCE_DIR=${PROJECT_SOURCE_DIR};GLIBC_TUNABLES=glibc.cpu.hwcaps=${hidden}")
  endforeach()
endif()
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
