# The GDI: raster operations, DIBs, drawing, fonts and text, on canvases.
set(gdi_unit_dir ${CMAKE_CURRENT_LIST_DIR})
zodikon_unit_test(gdi_tests
  SOURCES ${gdi_unit_dir}/gdi_raster_test.cpp
          ${gdi_unit_dir}/gdi_text_test.cpp
          ${gdi_unit_dir}/gdi_draw_test.cpp
          ${gdi_unit_dir}/gdi_dib_test.cpp
          ${gdi_unit_dir}/gdi_stretch_test.cpp
          ${gdi_unit_dir}/gdi_screen_test.cpp
          ${gdi_unit_dir}/gdi_resource_test.cpp
          ${gdi_unit_dir}/gdi_font_matches_test.cpp
  LIBS win16)
target_include_directories(gdi_tests PRIVATE ${PROJECT_SOURCE_DIR}/win16 ${gdi_unit_dir})
