# Cross-builds 64-bit Windows programs on Debian with mingw-w64.
#
# The -posix compilers, named outright: the plain names point to the -win32
# variant when both are installed, and that one has no std::thread or
# std::mutex. The runtime is linked statically, so that a program needs no
# DLL beyond those every Windows ships.

set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(kestrova_mingw_triplet x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${kestrova_mingw_triplet}-gcc-posix)
set(CMAKE_CXX_COMPILER ${kestrova_mingw_triplet}-g++-posix)
set(CMAKE_RC_COMPILER ${kestrova_mingw_triplet}-windres)
set(CMAKE_AR ${kestrova_mingw_triplet}-gcc-ar-posix CACHE FILEPATH "")
set(CMAKE_RANLIB ${kestrova_mingw_triplet}-gcc-ranlib-posix CACHE FILEPATH "")

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")

# Libraries and headers for the target come from the mingw-w64 tree only;
# programs run at build time are the build machine's.
set(CMAKE_FIND_ROOT_PATH /usr/${kestrova_mingw_triplet})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
