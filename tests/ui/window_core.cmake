# The window manager, messages, painting and input, on the headless backend.
add_library(ui_harness STATIC ${CMAKE_CURRENT_LIST_DIR}/harness.cpp)
target_link_libraries(ui_harness PUBLIC win16 win16_automation GTest::gtest)
target_include_directories(ui_harness PUBLIC ${CMAKE_CURRENT_LIST_DIR})

zodikon_unit_test(ui_window_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/window_scene_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/window_messages_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/window_frame_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/window_region_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/window_timers_test.cpp
  LIBS ui_harness win16)
# The region test looks at the window manager's own regions.
target_include_directories(ui_window_tests PRIVATE ${PROJECT_SOURCE_DIR}/win16)
