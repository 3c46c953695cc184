# The command-line programs against their golden files: every
# tests/golden/cli/*.txt is one test, cli_<name>, whose first line holds the
# arguments (compare_cli.cmake). Files named zodikon-* run zodikon, shot-*
# zodikon-shot, and the rest zodikon-cli. A new golden file needs no list edit.
file(GLOB cli_goldens CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/golden/cli/*.txt)
foreach(golden_file IN LISTS cli_goldens)
  get_filename_component(golden ${golden_file} NAME_WE)
  if(golden MATCHES "^zodikon-")
    set(program zodikon)
  elseif(golden MATCHES "^shot-")
    set(program zodikon-shot)
  else()
    set(program zodikon-cli)
  endif()
  add_test(NAME cli_${golden}
    COMMAND ${CMAKE_COMMAND} -DCLI=$<TARGET_FILE:${program}> -DGOLDEN=${golden_file}
            -P ${PROJECT_SOURCE_DIR}/tests/golden/compare_cli.cmake)
endforeach()
add_test(NAME cli_malformed_arguments
  COMMAND ${CMAKE_COMMAND} -DCLI=$<TARGET_FILE:zodikon-cli>
          -P ${PROJECT_SOURCE_DIR}/tests/golden/malformed_cli.cmake)
