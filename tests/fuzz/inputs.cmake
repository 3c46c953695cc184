# The outside inputs that the program takes as a whole: settings files through
# the profile API, a loaded record in every window that uses it, help files
# in the viewer, zodikon-shot scripts run against the program, the settings
# of the environment, zodikon-cli's arguments, and the desktop's UTF-8 text.
set(fuzz_dir ${CMAKE_CURRENT_SOURCE_DIR}/fuzz)
zodikon_fuzz_target(fuzz_profile ${fuzz_dir}/fuzz_profile.cpp win16_kernel)
target_include_directories(fuzz_profile PRIVATE ${PROJECT_SOURCE_DIR}/win16)
foreach(target loaded_record help_viewer environment)
  zodikon_fuzz_target(fuzz_${target} ${fuzz_dir}/fuzz_${target}.cpp zodikon_app win16_automation)
  target_include_directories(fuzz_${target} PRIVATE ${PROJECT_SOURCE_DIR}/win16)
endforeach()
zodikon_fuzz_target(fuzz_shot_run ${fuzz_dir}/fuzz_shot_run.cpp zodikon_app win16_automation)
target_sources(fuzz_shot_run PRIVATE ${PROJECT_SOURCE_DIR}/shell/shot/shot_script.cpp
  ${PROJECT_SOURCE_DIR}/shell/win_main.cpp)
target_compile_definitions(fuzz_shot_run PRIVATE ZODIKON_VERSION="${PROJECT_VERSION}")
zodikon_fuzz_target(fuzz_cli_arguments ${fuzz_dir}/fuzz_cli_arguments.cpp zodikon_cli)
# The desktop's text comes through the conversion of the sdl backend.
if(EXISTS ${PROJECT_SOURCE_DIR}/win16/backend/windows_1252.cpp)
  zodikon_fuzz_target(fuzz_text_conversion ${fuzz_dir}/fuzz_text_conversion.cpp zodikon_app
    win16_automation)
  target_include_directories(fuzz_text_conversion PRIVATE ${PROJECT_SOURCE_DIR}/win16)
endif()
