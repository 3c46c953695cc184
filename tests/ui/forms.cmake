# The Birth Information window and its picture buttons in the running program.
zodikon_unit_test(ui_forms_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/forms_birth_info_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/forms_picture_buttons_test.cpp
  LIBS ui_program)
