# ComputePositions against its steps.
zodikon_unit_test(ephemeris_positions_steps_tests
  SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/unit/ephemeris_positions_steps_test.cpp
  LIBS zodikon_core)
