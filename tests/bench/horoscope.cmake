# The horoscope window: opening it, and one arrow step's report.
zodikon_benchmark(horoscope_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/horoscope_bench.cpp LIBS zodikon_app win16_automation)
