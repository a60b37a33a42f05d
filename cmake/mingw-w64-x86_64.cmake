# Cross-compiles for 64-bit Windows with Debian's MinGW-w64, posix thread model (the win32 model of
# gcc 12 has no std::thread or std::mutex). Executables run through wine, so ctest and GoogleTest's
# test discovery work as on Linux.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

list(APPEND CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

find_program(ROSMER_WINE NAMES wine64 wine PATHS /usr/lib/wine)
if(ROSMER_WINE)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${ROSMER_WINE})
endif()
