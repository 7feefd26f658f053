# Tests of the certificate printout and the About window.
lumarek_widget_tests(printout_tests SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/printout_main.cpp
  ${CMAKE_CURRENT_LIST_DIR}/printout_layout_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pdf_read_back.h
  ${CMAKE_CURRENT_LIST_DIR}/fake_printers.h
  ${CMAKE_CURRENT_LIST_DIR}/printout_pdf_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/printout_about_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/card_read_back.h
  ${CMAKE_CURRENT_LIST_DIR}/printout_card_test.cpp
)

# A round played to its certificate through a real CUPS server. The script starts
# a print server of its own with a PDF queue (it needs root or password-less sudo
# and skips otherwise) and runs the program's tests against it; the machine's own
# print server is not asked. It runs once: not again in the sanitized build.
lumarek_widget_test_program(printout_cups_round
  ${CMAKE_CURRENT_LIST_DIR}/window_main.cpp ${CMAKE_CURRENT_LIST_DIR}/printout_cups_round.cpp)
add_test(NAME printout_cups_round
  COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/cups_print.sh $<TARGET_FILE:printout_cups_round>)
set_tests_properties(printout_cups_round PROPERTIES
  ENVIRONMENT QT_QPA_PLATFORM=offscreen
  SKIP_RETURN_CODE 77
  TIMEOUT 600
  LABELS "cups;not-sanitized")
