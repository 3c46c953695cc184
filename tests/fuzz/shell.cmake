# A document window built from any template bytes, and zodikon-shot's scripts.
zodikon_fuzz_target(fuzz_mdi_dialog ${CMAKE_CURRENT_SOURCE_DIR}/fuzz/fuzz_mdi_dialog.cpp zodikon_app win16_automation)
zodikon_fuzz_target(fuzz_shot_script ${CMAKE_CURRENT_SOURCE_DIR}/fuzz/fuzz_shot_script.cpp win16_automation)
target_sources(fuzz_shot_script PRIVATE ${PROJECT_SOURCE_DIR}/shell/shot/shot_script.cpp)
target_include_directories(fuzz_shot_script PRIVATE ${PROJECT_SOURCE_DIR})
