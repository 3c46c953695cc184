# The committed pictures: headers, colour tables and backgrounds of every bitmap
# and icon that the resource script links in.
zodikon_unit_test(artwork_test SOURCES ${CMAKE_CURRENT_LIST_DIR}/artwork_test.cpp)
