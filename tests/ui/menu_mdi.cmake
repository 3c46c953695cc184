# Menus, the MDI frame and client, and the help viewer on the headless backend.
# The tests look at the menus' layout through the layer's own headers.
add_library(ui_menu_frame STATIC ${CMAKE_CURRENT_LIST_DIR}/menu_frame.cpp)
target_link_libraries(ui_menu_frame PUBLIC ui_harness win16)
target_include_directories(ui_menu_frame PUBLIC ${PROJECT_SOURCE_DIR}/win16)

zodikon_unit_test(ui_menu_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/menu_test.cpp
  LIBS ui_menu_frame zodikon_resources)

zodikon_unit_test(ui_mdi_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/mdi_test.cpp
  LIBS ui_menu_frame zodikon_resources)

zodikon_unit_test(ui_help_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/help_test.cpp
  LIBS ui_menu_frame)
