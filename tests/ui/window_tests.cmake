# Widget tests of the main window.
lumarek_widget_tests(window_tests SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/window_main.cpp
  ${CMAKE_CURRENT_LIST_DIR}/window_support.h
  ${CMAKE_CURRENT_LIST_DIR}/box_answerer.h
  ${CMAKE_CURRENT_LIST_DIR}/window_state_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/window_count_field_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/window_error_report_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/window_pixels_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/window_desktop_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/window_guard_test.cpp
)
