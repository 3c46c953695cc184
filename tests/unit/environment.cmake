# The settings read from the environment.
zodikon_unit_test(environment_tests
  SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/unit/kernel_environment_test.cpp
  LIBS win16_kernel)
