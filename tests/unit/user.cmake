# The window layer's drawing that needs no window: the classic painter.
zodikon_unit_test(user_painter_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/user_classic_painter_test.cpp
  LIBS win16)
target_include_directories(user_painter_tests PRIVATE ${PROJECT_SOURCE_DIR}/win16
  ${CMAKE_CURRENT_LIST_DIR})
