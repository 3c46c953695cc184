# Children moved while their windows paint: the window manager's own case and
# the horoscope's report view that fits itself to its window.
zodikon_unit_test(ui_window_child_move_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/window_child_move_test.cpp
  LIBS ui_horoscope_program)
