# The window scene on the sdl backend in Xvfb, driven by xdotool.
add_executable(window_scene_app ${CMAKE_CURRENT_LIST_DIR}/window_scene_app.cpp)
target_link_libraries(window_scene_app PRIVATE win16_main win16)
add_test(NAME e2e_window_scene
  COMMAND ${CMAKE_CURRENT_LIST_DIR}/window_scene.sh $<TARGET_FILE:window_scene_app>)
set_tests_properties(e2e_window_scene PROPERTIES TIMEOUT 300)
