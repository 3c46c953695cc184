# The standard controls, the dialog manager and the message box, on the
# headless backend.
zodikon_unit_test(ui_control_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/control_fixture.cpp
    ${CMAKE_CURRENT_LIST_DIR}/control_gallery_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/control_edit_text_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/control_edit_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/control_button_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/control_list_box_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/control_scroll_bar_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/control_combo_box_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/dialog_keyboard_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/message_box_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/desktop_events_test.cpp
  LIBS ui_harness win16)
target_include_directories(ui_control_tests PRIVATE ${PROJECT_SOURCE_DIR}/win16)
