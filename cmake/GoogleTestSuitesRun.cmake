# Runs one suite of a GoogleTest program (see GoogleTestSuites.cmake) and passes its
# output on. Fails when the program fails; when it passed without passing a case
# (every case of the suite was skipped) it says so in a line that CTest takes for a
# skip. Run with cmake -P and EXECUTABLE, EMULATOR, FILTER.
execute_process(COMMAND ${EMULATOR} "${EXECUTABLE}" "--gtest_filter=${FILTER}"
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
execute_process(COMMAND "${CMAKE_COMMAND}" -E echo_append "${output}")
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${FILTER}: the test program ended with ${result}")
endif()
if(output MATCHES "\n\\[  PASSED  \\] 0 tests\\." AND output MATCHES "\n\\[  SKIPPED \\] [1-9]")
  message("Lumarek: every case of ${FILTER} was skipped")
endif()
