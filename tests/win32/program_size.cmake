# cmake -DPROGRAM=lumarek.exe -DSTRIP=strip -DSTRIPPED=out.exe -DLIMIT=bytes -P program_size.cmake
# Fails when the program, stripped as the packages ship it, is LIMIT bytes or more.
get_filename_component(folder "${STRIPPED}" DIRECTORY)
file(MAKE_DIRECTORY "${folder}")
execute_process(COMMAND "${STRIP}" -o "${STRIPPED}" "${PROGRAM}" RESULT_VARIABLE stripped)
if(NOT stripped EQUAL 0)
  message(FATAL_ERROR "could not strip ${PROGRAM}")
endif()
file(SIZE "${STRIPPED}" size)
message(STATUS "lumarek.exe, stripped: ${size} bytes (limit: under ${LIMIT})")
if(NOT size LESS LIMIT)
  message(FATAL_ERROR "lumarek.exe is ${size} bytes stripped, not under ${LIMIT}")
endif()
