# The program's drawing without the rest of the program: the frames, the
# decorated controls with the date and time keys, and the bitmaps.
set(graphics_sources
  ${PROJECT_SOURCE_DIR}/graphics/frames.cpp
  ${PROJECT_SOURCE_DIR}/graphics/decorated_controls.cpp
  ${PROJECT_SOURCE_DIR}/graphics/date_key_filter.cpp
  ${PROJECT_SOURCE_DIR}/graphics/bitmaps.cpp
  ${PROJECT_SOURCE_DIR}/dialogs/owner_draw.cpp
  ${CMAKE_CURRENT_LIST_DIR}/graphics_canvas.cpp
  ${PROJECT_SOURCE_DIR}/program/program.cpp)

zodikon_unit_test(ui_graphics_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/graphics_frames_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/graphics_date_keys_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/graphics_bitmaps_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/forms_owner_draw_test.cpp
    ${graphics_sources}
  LIBS ui_harness win16 zodikon_resources)
target_include_directories(ui_graphics_tests PRIVATE ${PROJECT_SOURCE_DIR})
