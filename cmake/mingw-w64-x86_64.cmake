# Cross build for 64-bit Windows with Debian's MinGW-w64 (the posix-thread variant: std::thread
# and std::mutex need it).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(FROST_MINGW_TRIPLE x86_64-w64-mingw32)

set(CMAKE_C_COMPILER ${FROST_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${FROST_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${FROST_MINGW_TRIPLE}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${FROST_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Test programs run through Wine, with a second start where Wine ended one before it began
# (tests/windows/wine_run.sh).
set(CMAKE_CROSSCOMPILING_EMULATOR "${CMAKE_CURRENT_LIST_DIR}/../tests/windows/wine_run.sh")

# The C++ runtime, libgcc and winpthread linked into each program: nothing of MinGW's own to
# ship beside it. (SDL's DLLs are C and need none of them.)
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
