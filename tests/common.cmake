# zodikon_unit_test(NAME SOURCES a.cpp b.cpp LIBS lib1 lib2): a GoogleTest executable
# whose tests CTest discovers when they run.
function(zodikon_unit_test name)
  cmake_parse_arguments(arg "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${arg_SOURCES})
  target_link_libraries(${name} PRIVATE ${arg_LIBS} GTest::gtest GTest::gtest_main)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "ZODIKON_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
endfunction()

# zodikon_benchmark(NAME SOURCES... LIBS ...): a Google Benchmark executable; built
# with the tests, run by hand or by scripts/bench, never by CTest.
function(zodikon_benchmark name)
  cmake_parse_arguments(arg "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${arg_SOURCES})
  target_link_libraries(${name} PRIVATE ${arg_LIBS} benchmark::benchmark benchmark::benchmark_main)
endfunction()
