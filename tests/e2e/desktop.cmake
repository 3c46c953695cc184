# The program under real window managers (openbox and icewm on Xvfb), at
# scale 1 and at 192 dpi, where it must choose scale 2 by itself.
foreach(wm openbox icewm)
  foreach(mode 1 hidpi)
    add_test(NAME e2e_desktop_${wm}_${mode}
      COMMAND ${CMAKE_CURRENT_LIST_DIR}/desktop_session.sh $<TARGET_FILE:zodikon> ${wm} ${mode})
    set_tests_properties(e2e_desktop_${wm}_${mode} PROPERTIES TIMEOUT 300)
  endforeach()
endforeach()

# No font at all: a clear message and a non-zero status.
add_test(NAME e2e_no_fonts COMMAND ${CMAKE_CURRENT_LIST_DIR}/no_fonts.sh $<TARGET_FILE:zodikon>)
set_tests_properties(e2e_no_fonts PROPERTIES TIMEOUT 90)
