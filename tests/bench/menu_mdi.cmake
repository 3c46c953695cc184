# Menus and the MDI frame: a popup opened and closed, twenty windows arranged.
zodikon_benchmark(menu_mdi_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/menu_mdi_bench.cpp LIBS win16_automation)
