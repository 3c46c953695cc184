# The resource compiler, resource access and the compiled resource script.
zodikon_unit_test(rc_script_test
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/rc_script_test.cpp ${CMAKE_CURRENT_LIST_DIR}/template_reader.cpp
  LIBS zodikon_rc_script)
target_compile_definitions(rc_script_test PRIVATE ZODIKON_RC_PATH="$<TARGET_FILE:zodikon-rc>")
add_dependencies(rc_script_test zodikon-rc)

zodikon_unit_test(resource_access_test
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/resource_access_test.cpp
  LIBS win16_kernel)

zodikon_unit_test(resource_templates_test
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/resource_templates_test.cpp ${CMAKE_CURRENT_LIST_DIR}/template_reader.cpp
  LIBS zodikon_resources)
target_include_directories(resource_templates_test PRIVATE ${PROJECT_SOURCE_DIR})

zodikon_unit_test(horoscope_report_test
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/horoscope_report_test.cpp
  LIBS zodikon_core)

zodikon_unit_test(text_check_test
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/text_check_test.cpp
  LIBS zodikon_text_check)

zodikon_unit_test(cli_report_test
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/cli_report_test.cpp
  LIBS zodikon_rc_script)
target_compile_definitions(cli_report_test PRIVATE ZODIKON_CLI_PATH="$<TARGET_FILE:zodikon-cli>")
add_dependencies(cli_report_test zodikon-cli)
