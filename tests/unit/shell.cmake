# The shell's pure parts: zodikon-shot's script reader, the template reader,
# and the kernel's MulDiv that the dialog units use.
zodikon_unit_test(unit_shell_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/shell_shot_script_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/shell_template_reader_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/kernel_mul_div_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/shell_help_file_test.cpp
    ${PROJECT_SOURCE_DIR}/shell/shot/shot_script.cpp
    ${PROJECT_SOURCE_DIR}/dialogs/template_reader.cpp
  LIBS win16_automation)
target_include_directories(unit_shell_tests PRIVATE ${PROJECT_SOURCE_DIR})
