# Cross-compiling the Qt-free core for 64-bit Windows with mingw-w64 (the
# posix thread model, for std::thread and std::mutex). Programs are linked
# statically, so that they run under Wine with no DLLs beside them; tests run
# through Wine (scripts/ci-checks.sh sets up its prefix).
#
#   cmake -S . -B build-mingw -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake -DTRISK_WITH_QT=OFF
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

# TRISK_MINGW_PREFIX: where libraries built for this target are installed
# (GoogleTest, built from the distribution's source by scripts/ci-checks.sh).
set(CMAKE_TRY_COMPILE_PLATFORM_VARIABLES TRISK_MINGW_PREFIX)
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32 ${TRISK_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

# Test discovery and ctest start the programs through Wine.
find_program(TRISK_WINE NAMES wine64 wine PATHS /usr/lib/wine NO_CMAKE_FIND_ROOT_PATH)
if(TRISK_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${TRISK_WINE})
endif()
