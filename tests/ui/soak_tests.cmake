# Long runs through the real window, on Qt's offscreen platform.
add_executable(soak_tests ${CMAKE_CURRENT_LIST_DIR}/soak_test.cpp)
target_link_libraries(soak_tests PRIVATE lumarek_ui Qt6::Test GTest::gtest)
target_compile_options(soak_tests PRIVATE ${LUMAREK_WARNINGS})
gtest_discover_tests(soak_tests
  DISCOVERY_TIMEOUT 60
  PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen TIMEOUT 1500)
