# Windows of any asked size or position stay within the window manager's bounds.
zodikon_unit_test(ui_window_bounds_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/window_bounds_test.cpp
  LIBS ui_harness win16)
# The test looks at a window's canvas.
target_include_directories(ui_window_bounds_tests PRIVATE ${PROJECT_SOURCE_DIR}/win16)
