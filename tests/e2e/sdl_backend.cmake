# The sdl backend in Xvfb: the program ends when its X server goes away.
add_test(NAME e2e_display_loss COMMAND ${CMAKE_CURRENT_LIST_DIR}/display_loss.sh $<TARGET_FILE:zodikon>)
set_tests_properties(e2e_display_loss PROPERTIES TIMEOUT 90)

# The menu bar from the keyboard in Xvfb, and typing once the menus are closed;
# the screenshots of its steps stay in e2e-artifacts/keyboard_menu.
add_test(NAME e2e_keyboard_menu
  COMMAND ${CMAKE_CURRENT_LIST_DIR}/keyboard_menu.sh $<TARGET_FILE:zodikon>
          ${CMAKE_BINARY_DIR}/e2e-artifacts/keyboard_menu)
set_tests_properties(e2e_keyboard_menu PROPERTIES TIMEOUT 120)
