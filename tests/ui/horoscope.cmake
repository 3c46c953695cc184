# The horoscope window, the file lists, the birthplace map and the About box,
# in the real program on the headless screen.
add_library(ui_horoscope_program STATIC ${CMAKE_CURRENT_LIST_DIR}/horoscope_program.cpp)
target_link_libraries(ui_horoscope_program PUBLIC ui_program)
target_include_directories(ui_horoscope_program PRIVATE ${PROJECT_SOURCE_DIR}/win16)

zodikon_unit_test(ui_horoscope_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/horoscope_window_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/filelist_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/map_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/about_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/forms_owner_draw_dispatch_test.cpp
  LIBS ui_horoscope_program)
