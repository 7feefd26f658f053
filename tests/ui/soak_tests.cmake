# Long runs through the real window.
lumarek_widget_tests(soak_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/window_main.cpp ${CMAKE_CURRENT_LIST_DIR}/soak_test.cpp
  PROPERTIES TIMEOUT 1500)
