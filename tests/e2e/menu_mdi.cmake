# The MDI frame with its menu on the sdl backend in Xvfb, driven by xdotool.
add_executable(mdi_frame_app ${CMAKE_CURRENT_LIST_DIR}/mdi_frame_app.cpp)
target_link_libraries(mdi_frame_app PRIVATE win16_main win16 zodikon_resources)
add_test(NAME e2e_mdi_frame COMMAND ${CMAKE_CURRENT_LIST_DIR}/mdi_frame.sh $<TARGET_FILE:mdi_frame_app>)
set_tests_properties(e2e_mdi_frame PROPERTIES TIMEOUT 300)
