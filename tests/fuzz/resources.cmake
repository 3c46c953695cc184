# The resource script reader and the template reader.
zodikon_fuzz_target(fuzz_rc_script ${CMAKE_CURRENT_SOURCE_DIR}/fuzz/fuzz_rc_script.cpp zodikon_rc_script)
zodikon_fuzz_target(fuzz_dialog_template
  ${CMAKE_CURRENT_SOURCE_DIR}/fuzz/fuzz_dialog_template.cpp
  ${PROJECT_SOURCE_DIR}/tests/unit/template_reader.cpp)
target_include_directories(fuzz_dialog_template PRIVATE ${PROJECT_SOURCE_DIR}/tests/unit)
