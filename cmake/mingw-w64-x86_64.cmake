# Cross-compiling for 64-bit Windows with Debian's MinGW-w64 (the POSIX-threads flavour,
# so that std::thread and std::mutex work), for example:
#
#   cmake -S . -B build-windows -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake
#
# The programs are linked statically against libgcc, libstdc++ and winpthread, so an .exe
# needs no MinGW DLL beside it. CTest (and gtest_discover_tests) run them through Wine.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(LUMAREK_MINGW_TRIPLET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${LUMAREK_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${LUMAREK_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${LUMAREK_MINGW_TRIPLET}-windres)

# Headers, libraries and CMake packages come from the MinGW tree (and from any prefix
# given in CMAKE_PREFIX_PATH, such as a GoogleTest built with this file); programs from
# the build machine.
list(APPEND CMAKE_FIND_ROOT_PATH /usr/${LUMAREK_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# -static takes libgcc, libstdc++ and winpthread from their static archives; the Windows
# system DLLs (kernel32, msvcrt, ...) stay dynamic as always.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

find_program(LUMAREK_WINE NAMES wine wine64 REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${LUMAREK_WINE})
