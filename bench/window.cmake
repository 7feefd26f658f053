# The main window: an answer up to the repainted window, and the window's
# construction up to its first paint, each beside a bare window of the same size.
add_executable(window_bench ${CMAKE_CURRENT_LIST_DIR}/window_bench.cpp)
target_link_libraries(window_bench PRIVATE lumarek_ui Qt6::Test benchmark::benchmark)
target_compile_options(window_bench PRIVATE ${LUMAREK_WARNINGS})
