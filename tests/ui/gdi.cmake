# The GDI in real windows on the headless backend.
zodikon_unit_test(ui_gdi_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/gdi_paint_test.cpp
  LIBS ui_harness win16)
