# The sdl backend in Xvfb: the program ends when its X server goes away.
add_test(NAME e2e_display_loss COMMAND ${CMAKE_CURRENT_LIST_DIR}/display_loss.sh $<TARGET_FILE:zodikon>)
set_tests_properties(e2e_display_loss PROPERTIES TIMEOUT 90)
