# CMake toolchain for Windows on x86-64 with Debian's MinGW-w64 compilers
# (their POSIX-thread variants, which the cross Qt is built with too).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(cible x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${cible}-gcc-posix)
set(CMAKE_CXX_COMPILER ${cible}-g++-posix)
set(CMAKE_RC_COMPILER ${cible}-windres)
set(CMAKE_FIND_ROOT_PATH /usr/${cible})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
