# The GDI in real windows on the headless backend, drawn by the program's
# picture code.
zodikon_unit_test(ui_gdi_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/gdi_paint_test.cpp ${PROJECT_SOURCE_DIR}/graphics/bitmaps.cpp
  LIBS ui_harness win16)
target_include_directories(ui_gdi_tests PRIVATE ${PROJECT_SOURCE_DIR})
