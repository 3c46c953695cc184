# The program under real window managers (openbox, icewm and xfwm4 on Xvfb), at
# scale 1 and at 192 dpi, where it must choose scale 2 by itself.
foreach(wm openbox icewm xfwm4)
  foreach(mode 1 hidpi)
    add_test(NAME e2e_desktop_${wm}_${mode}
      COMMAND ${CMAKE_CURRENT_LIST_DIR}/desktop_session.sh $<TARGET_FILE:zodikon> ${wm} ${mode})
    set_tests_properties(e2e_desktop_${wm}_${mode} PROPERTIES TIMEOUT 300)
  endforeach()
endforeach()

# No font at all: a clear message and a non-zero status.
add_test(NAME e2e_no_fonts COMMAND ${CMAKE_CURRENT_LIST_DIR}/no_fonts.sh $<TARGET_FILE:zodikon>)
set_tests_properties(e2e_no_fonts PROPERTIES TIMEOUT 90)

# A tiling window manager (i3, with a config of the test's own), which
# places the frame itself and has no icons.
foreach(mode 1 hidpi)
  add_test(NAME e2e_desktop_i3_${mode}
    COMMAND ${CMAKE_CURRENT_LIST_DIR}/desktop_tiling.sh $<TARGET_FILE:zodikon> ${mode})
  set_tests_properties(e2e_desktop_i3_${mode} PROPERTIES TIMEOUT 300)
endforeach()

# Typing through real key codes on the us, de, fr, us(intl) and pl layouts,
# beside xterm; AltGr, the left Alt and Alt+- on each.
add_test(NAME e2e_keyboard_layouts
  COMMAND ${CMAKE_CURRENT_LIST_DIR}/keyboard_layouts.sh $<TARGET_FILE:zodikon>)
set_tests_properties(e2e_keyboard_layouts PROPERTIES TIMEOUT 300)

# Wayland with no X server: sway, headless, as an ordinary user.
add_test(NAME e2e_wayland_sway
  COMMAND ${CMAKE_CURRENT_LIST_DIR}/wayland_session.sh $<TARGET_FILE:zodikon>)
set_tests_properties(e2e_wayland_sway PROPERTIES TIMEOUT 300)

# The scale chosen on real screens: from Xft.dpi, and within the screen.
add_test(NAME e2e_scale_fit COMMAND ${CMAKE_CURRENT_LIST_DIR}/scale_fit.sh $<TARGET_FILE:zodikon>)
set_tests_properties(e2e_scale_fit PROPERTIES TIMEOUT 200)
