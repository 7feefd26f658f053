# Widget tests of the main window, on Qt's offscreen platform.
add_executable(window_tests
  ${CMAKE_CURRENT_LIST_DIR}/window_main.cpp
  ${CMAKE_CURRENT_LIST_DIR}/window_support.h
  ${CMAKE_CURRENT_LIST_DIR}/box_answerer.h
  ${CMAKE_CURRENT_LIST_DIR}/window_state_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/window_count_field_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/window_error_report_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/window_pixels_test.cpp
)
target_link_libraries(window_tests PRIVATE lumarek_ui Qt6::Test GTest::gtest)
target_compile_options(window_tests PRIVATE ${LUMAREK_WARNINGS})
gtest_discover_tests(window_tests
  DISCOVERY_TIMEOUT 60
  PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)
