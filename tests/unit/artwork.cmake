# The committed pictures: headers, colour tables and backgrounds of every bitmap
# and icon that the resource script links in, and that the art tool still draws
# exactly these files.
zodikon_unit_test(artwork_test SOURCES ${CMAKE_CURRENT_LIST_DIR}/artwork_test.cpp LIBS PNG::PNG)
target_include_directories(artwork_test PRIVATE ${PROJECT_SOURCE_DIR})
if(TARGET zodikon_art_pictures)
  zodikon_unit_test(artwork_generator_test
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/artwork_generator_test.cpp
    LIBS zodikon_art_pictures)
endif()
