# The program's shell and document windows, started for real on the headless
# screen.
add_library(ui_program STATIC ${CMAKE_CURRENT_LIST_DIR}/shell_program.cpp)
target_link_libraries(ui_program PUBLIC ui_harness zodikon_app)

zodikon_unit_test(ui_shell_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/shell_startup_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/shell_commands_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/shell_dialogs_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/shell_scenario_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/shell_restart_test.cpp
  LIBS ui_program)
target_include_directories(ui_shell_tests PRIVATE ${PROJECT_SOURCE_DIR}/win16)
# The program's help file beside the test executables, where WinHelp finds it.
configure_file(${PROJECT_SOURCE_DIR}/resources/help/ZODIKON.hlp ${CMAKE_CURRENT_BINARY_DIR}/ZODIKON.hlp COPYONLY)

# zodikon-shot driven by scripts.
add_test(NAME ui_shell_shot COMMAND ${CMAKE_CURRENT_LIST_DIR}/shell_shot.sh $<TARGET_FILE:zodikon-shot>)
set_tests_properties(ui_shell_shot PROPERTIES TIMEOUT 60)
