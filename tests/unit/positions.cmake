# The steps of the position computation: Kepler's equation and the turns into the ecliptic.
zodikon_unit_test(ephemeris_orbit_tests
  SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/unit/ephemeris_orbit_test.cpp
  LIBS zodikon_core)
