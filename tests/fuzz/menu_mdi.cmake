# Menu templates and help files, the outside bytes that menus and the help
# viewer read.
zodikon_fuzz_target(fuzz_menu_template ${CMAKE_CURRENT_SOURCE_DIR}/fuzz/fuzz_menu_template.cpp win16)
target_include_directories(fuzz_menu_template PRIVATE ${PROJECT_SOURCE_DIR}/win16)
zodikon_fuzz_target(fuzz_help_file ${CMAKE_CURRENT_SOURCE_DIR}/fuzz/fuzz_help_file.cpp win16)
target_include_directories(fuzz_help_file PRIVATE ${PROJECT_SOURCE_DIR}/win16)
