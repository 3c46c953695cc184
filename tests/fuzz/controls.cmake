# The edit control's text model, on any bytes.
zodikon_fuzz_target(fuzz_edit_text ${CMAKE_CURRENT_SOURCE_DIR}/fuzz/fuzz_edit_text.cpp)
target_sources(fuzz_edit_text PRIVATE ${PROJECT_SOURCE_DIR}/win16/user/controls/edit_text.cpp)
target_include_directories(fuzz_edit_text PRIVATE ${PROJECT_SOURCE_DIR}/win16)
