# lumarek_gtest_suites(TARGET [TEST_PREFIX prefix] [WORKING_DIRECTORY dir]
#                      [DISCOVERY_TIMEOUT seconds (60, or 600 under an emulator)]
#                      [DISCOVERY_MODE POST_BUILD|PRE_TEST]
#                      [PROPERTIES name value...])
#
# Registers a GoogleTest program with CTest as one test per test suite (named
# prefix + suite, run with --gtest_filter=Suite.*), found by listing the program's
# tests after it is built (POST_BUILD, the default) or when CTest starts (PRE_TEST).
# A suite's cases share one process: starting a test program (Qt, fonts, or Wine
# for the Windows build) costs more than most of its cases, so one process a case
# spent most of the tests' time on starting. A suite whose cases were all skipped
# is reported as skipped; any failing case fails its suite, and its output names it.
set(LUMAREK_GTEST_SUITES_LIST "${CMAKE_CURRENT_LIST_DIR}/GoogleTestSuitesList.cmake")
set(LUMAREK_GTEST_SUITES_RUN "${CMAKE_CURRENT_LIST_DIR}/GoogleTestSuitesRun.cmake")

function(lumarek_gtest_suites target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "TEST_PREFIX;WORKING_DIRECTORY;DISCOVERY_TIMEOUT;DISCOVERY_MODE"
                        "PROPERTIES")
  if(NOT arg_WORKING_DIRECTORY)
    set(arg_WORKING_DIRECTORY "${CMAKE_CURRENT_BINARY_DIR}")
  endif()
  if(NOT arg_DISCOVERY_MODE)
    set(arg_DISCOVERY_MODE POST_BUILD)
  endif()
  get_property(emulator TARGET ${target} PROPERTY CROSSCOMPILING_EMULATOR)
  if(NOT arg_DISCOVERY_TIMEOUT)
    # Under an emulator the listing waits for it to start (Wine and its server), which on
    # a machine busy with other builds and browsers can take minutes.
    if(emulator)
      set(arg_DISCOVERY_TIMEOUT 600)
    else()
      set(arg_DISCOVERY_TIMEOUT 60)
    endif()
  endif()
  set(tests_file "${CMAKE_CURRENT_BINARY_DIR}/${target}_suites.cmake")
  set(include_file "${CMAKE_CURRENT_BINARY_DIR}/${target}_suites_include.cmake")
  set(list_command
      "${CMAKE_COMMAND}" "-DEXECUTABLE=$<TARGET_FILE:${target}>" "-DEMULATOR=${emulator}"
      "-DWORKING_DIRECTORY=${arg_WORKING_DIRECTORY}" "-DTIMEOUT=${arg_DISCOVERY_TIMEOUT}"
      "-DPREFIX=${arg_TEST_PREFIX}" "-DPROPERTIES=${arg_PROPERTIES}" "-DOUTPUT=${tests_file}"
      "-DRUNNER=${LUMAREK_GTEST_SUITES_RUN}" -P "${LUMAREK_GTEST_SUITES_LIST}")
  if(arg_DISCOVERY_MODE STREQUAL "POST_BUILD")
    add_custom_command(TARGET ${target} POST_BUILD BYPRODUCTS "${tests_file}" COMMAND ${list_command} VERBATIM)
    file(WRITE "${include_file}"
      "if(EXISTS \"${tests_file}\")\n  include(\"${tests_file}\")\nelse()\n"
      "  add_test(${target}_NOT_BUILT ${target}_NOT_BUILT)\nendif()\n")
  elseif(arg_DISCOVERY_MODE STREQUAL "PRE_TEST")
    # Listed anew whenever the program is newer than its list.
    list(JOIN list_command "]==] [==[" quoted_command)
    file(GENERATE OUTPUT "${include_file}" CONTENT
      "if(EXISTS \"$<TARGET_FILE:${target}>\")
  if(NOT EXISTS \"${tests_file}\" OR NOT \"${tests_file}\" IS_NEWER_THAN \"$<TARGET_FILE:${target}>\")
    execute_process(COMMAND [==[${quoted_command}]==] RESULT_VARIABLE listed)
    if(NOT listed EQUAL 0)
      message(FATAL_ERROR \"The tests of ${target} could not be listed\")
    endif()
  endif()
  include(\"${tests_file}\")
else()
  add_test(${target}_NOT_BUILT ${target}_NOT_BUILT)
endif()
")
  else()
    message(FATAL_ERROR "lumarek_gtest_suites: unknown DISCOVERY_MODE ${arg_DISCOVERY_MODE}")
  endif()
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${include_file}")
endfunction()
