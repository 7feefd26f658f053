# Widget tests of the main window.
lumarek_widget_tests(window_tests SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/window_main.cpp
  ${CMAKE_CURRENT_LIST_DIR}/window_support.h
  ${CMAKE_CURRENT_LIST_DIR}/box_answerer.h
  ${CMAKE_CURRENT_LIST_DIR}/fake_printers.h
  ${CMAKE_CURRENT_LIST_DIR}/pdf_read_back.h
  ${CMAKE_CURRENT_LIST_DIR}/window_state_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/window_count_field_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/window_error_report_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/window_pixels_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/window_desktop_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/window_guard_test.cpp
)

# The same tests on a screen scaled to 2: the ones about scaled screens run
# there, the others are skipped at scale 2 for want of a point.
add_test(NAME window_tests.scale_2 COMMAND window_tests --gtest_filter=ScaledScreenTest.*)
set_tests_properties(window_tests.scale_2 PROPERTIES
  ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_SCALE_FACTOR=2")
