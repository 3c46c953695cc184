# A person's whole way through the program on the sdl backend in Xvfb, driven
# by xdotool; the screenshots of its steps stay in e2e-artifacts/horoscope.
add_test(NAME e2e_horoscope_sdl
  COMMAND ${CMAKE_CURRENT_LIST_DIR}/horoscope_sdl.sh $<TARGET_FILE:zodikon>
          $<TARGET_FILE:zodikon-cli> ${CMAKE_BINARY_DIR}/e2e-artifacts/horoscope)
set_tests_properties(e2e_horoscope_sdl PROPERTIES TIMEOUT 300)

# cmake --install puts the program where the desktop's menu finds it (the
# script is not named .cmake, so that it is not taken for a fragment).
add_test(NAME horoscope_install
  COMMAND ${CMAKE_COMMAND} -DBUILD=${CMAKE_BINARY_DIR} -DWORK=${CMAKE_CURRENT_BINARY_DIR}/install-check
          -P ${CMAKE_CURRENT_LIST_DIR}/horoscope_install_check.cmake.txt)
