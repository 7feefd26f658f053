# Lists the test suites of a GoogleTest program and writes a CTest file that runs
# each suite as one test (see GoogleTestSuites.cmake). Run with cmake -P and
# EXECUTABLE, EMULATOR, WORKING_DIRECTORY, TIMEOUT, PREFIX, PROPERTIES, OUTPUT, RUNNER.
execute_process(COMMAND ${EMULATOR} "${EXECUTABLE}" --gtest_list_tests
  WORKING_DIRECTORY "${WORKING_DIRECTORY}" TIMEOUT ${TIMEOUT}
  RESULT_VARIABLE listed OUTPUT_VARIABLE listing ERROR_VARIABLE errors)
if(NOT listed EQUAL 0)
  message(FATAL_ERROR "${EXECUTABLE} --gtest_list_tests failed (${listed}):\n${listing}${errors}")
endif()

# A suite's line has no leading blank: "Suite." or, for typed and parameterised
# suites, "Prefix/Suite." and "Suite/0.  # TypeParam = ...". Its cases follow indented.
string(REPLACE ";" "\\;" listing "${listing}")
string(REPLACE "\n" ";" lines "${listing}")
set(content "")
set(count 0)
foreach(line IN LISTS lines)
  string(REGEX REPLACE "\r$" "" line "${line}")
  if(line MATCHES "^([^ #][^ ]*)\\.( .*)?$")
    set(suite "${CMAKE_MATCH_1}")
    set(name "${PREFIX}${suite}")
    string(APPEND content
      "add_test([==[${name}]==] \"${CMAKE_COMMAND}\" [==[-DEXECUTABLE=${EXECUTABLE}]==] "
      "[==[-DEMULATOR=${EMULATOR}]==] [==[-DFILTER=${suite}.*]==] -P [==[${RUNNER}]==])\n"
      "set_tests_properties([==[${name}]==] PROPERTIES WORKING_DIRECTORY [==[${WORKING_DIRECTORY}]==] "
      "SKIP_REGULAR_EXPRESSION [==[Lumarek: every case of .* was skipped]==]")
    foreach(value IN LISTS PROPERTIES)
      string(APPEND content " [==[${value}]==]")
    endforeach()
    string(APPEND content ")\n")
    math(EXPR count "${count} + 1")
  endif()
endforeach()
if(count EQUAL 0)
  message(FATAL_ERROR "${EXECUTABLE} lists no test suite:\n${listing}")
endif()
file(WRITE "${OUTPUT}" "${content}")
