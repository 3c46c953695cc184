# The GDI's readers of outside bytes: packed DIBs and icon images.
zodikon_fuzz_target(fuzz_dib ${CMAKE_CURRENT_LIST_DIR}/fuzz_dib.cpp win16)
target_include_directories(fuzz_dib PRIVATE ${PROJECT_SOURCE_DIR}/win16)
