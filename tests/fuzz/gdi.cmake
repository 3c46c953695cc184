# The GDI's readers of outside bytes: packed DIBs and icon images.
zodikon_fuzz_target(fuzz_dib ${CMAKE_CURRENT_LIST_DIR}/fuzz_dib.cpp win16)
target_include_directories(fuzz_dib PRIVATE ${PROJECT_SOURCE_DIR}/win16)

# The start-up caches: fontconfig's kept answers and the kept glyphs.
zodikon_fuzz_target(fuzz_font_matches ${CMAKE_CURRENT_LIST_DIR}/fuzz_font_matches.cpp win16)
target_include_directories(fuzz_font_matches PRIVATE ${PROJECT_SOURCE_DIR}/win16)
zodikon_fuzz_target(fuzz_glyph_store ${CMAKE_CURRENT_LIST_DIR}/fuzz_glyph_store.cpp win16)
target_include_directories(fuzz_glyph_store PRIVATE ${PROJECT_SOURCE_DIR}/win16)
