# The main window: an answer up to the repainted window, and the window's
# construction up to its first paint, each beside a bare window of the same size.
add_executable(window_bench ${CMAKE_CURRENT_LIST_DIR}/window_bench.cpp ${CMAKE_CURRENT_LIST_DIR}/ticking_clock.h)
target_link_libraries(window_bench PRIVATE lumarek_ui Qt6::Test benchmark::benchmark)
target_compile_options(window_bench PRIVATE ${LUMAREK_WARNINGS})

# Start-up to first paint and peak memory of a whole process, beside a bare window.
add_executable(startup_memory ${CMAKE_CURRENT_LIST_DIR}/startup_memory.cpp ${CMAKE_CURRENT_LIST_DIR}/ticking_clock.h)
target_link_libraries(startup_memory PRIVATE lumarek_ui Qt6::Test)
target_compile_options(startup_memory PRIVATE ${LUMAREK_WARNINGS})
