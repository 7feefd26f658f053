# Tests of the certificate printout and the About window, on Qt's offscreen platform.
add_executable(printout_tests
  ${CMAKE_CURRENT_LIST_DIR}/printout_main.cpp
  ${CMAKE_CURRENT_LIST_DIR}/printout_layout_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/printout_pdf_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/printout_about_test.cpp
)
target_link_libraries(printout_tests PRIVATE lumarek_ui Qt6::Test GTest::gtest)
target_compile_options(printout_tests PRIVATE ${LUMAREK_WARNINGS})
gtest_discover_tests(printout_tests
  DISCOVERY_TIMEOUT 60
  PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)
