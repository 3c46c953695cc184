# The program itself on the sdl backend in Xvfb, driven by xdotool.
add_test(NAME e2e_shell_sdl COMMAND ${CMAKE_CURRENT_LIST_DIR}/shell_sdl.sh $<TARGET_FILE:zodikon>)
set_tests_properties(e2e_shell_sdl PROPERTIES TIMEOUT 300)
