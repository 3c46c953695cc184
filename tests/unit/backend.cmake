# The display backends' pure parts: the character set of the desktop, the
# scale chosen for a display, telling the window manager's moves from the
# answers to the program's own, the input queue. They link the backend alone,
# with nothing of USER or GDI.
set(backend_unit_dir ${CMAKE_CURRENT_LIST_DIR})
zodikon_unit_test(backend_tests
  SOURCES ${backend_unit_dir}/backend_windows_1252_test.cpp
          ${backend_unit_dir}/backend_scale_choice_test.cpp
          ${backend_unit_dir}/backend_echo_filter_test.cpp
          ${backend_unit_dir}/backend_input_queue_test.cpp
  LIBS win16_backend)
target_include_directories(backend_tests PRIVATE ${PROJECT_SOURCE_DIR}/win16)
