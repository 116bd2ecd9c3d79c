# SPDX-FileCopyrightText: 2026 Krusoras utvecklare
# SPDX-License-Identifier: GPL-3.0-or-later
# Windows: what a program of the project needs beside it to run, in the build tree (for the
# tests under wine) and in the installed folder that the zip and the MSI carry.

# The Tahoma the pictures are drawn with (Debian's fonts-wine), beside every program that
# draws text: the program loads it from fonts\ next to itself.
set(KRUSORA_TAHOMA /usr/share/wine/fonts/tahoma.ttf)
if(NOT EXISTS ${KRUSORA_TAHOMA})
  message(FATAL_ERROR "${KRUSORA_TAHOMA} is missing: apt-get install fonts-wine")
endif()

function(krusora_windows_runtime target)
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E make_directory $<TARGET_FILE_DIR:${target}>/fonts
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${KRUSORA_TAHOMA} $<TARGET_FILE_DIR:${target}>/fonts/tahoma.ttf
    VERBATIM)
endfunction()

# The DLLs of the compiler's posix runtime, found beside the compiler.
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libstdc++-6.dll
                OUTPUT_VARIABLE _stdcxx OUTPUT_STRIP_TRAILING_WHITESPACE)
get_filename_component(KRUSORA_GCC_RUNTIME_DIR ${_stdcxx} DIRECTORY)
find_file(KRUSORA_WINPTHREAD libwinpthread-1.dll PATHS /usr/x86_64-w64-mingw32/lib NO_DEFAULT_PATH REQUIRED)
get_filename_component(KRUSORA_MINGW_RUNTIME_DIR ${KRUSORA_WINPTHREAD} DIRECTORY)
set(KRUSORA_RUNTIME_DLLS
  ${KRUSORA_GCC_RUNTIME_DIR}/libstdc++-6.dll
  ${KRUSORA_GCC_RUNTIME_DIR}/libgcc_s_seh-1.dll
  ${KRUSORA_GCC_RUNTIME_DIR}/libssp-0.dll          # the stack protector
  ${KRUSORA_WINPTHREAD})

# Programs run under wine find these DLLs through WINEPATH (tests/windows/wine.sh, which
# takes the folders separated by colons: a semicolon would split a CMake list).
get_target_property(_qtcore Qt6::Core IMPORTED_LOCATION_RELEASE)
get_filename_component(KRUSORA_QT_BIN_DIR ${_qtcore} DIRECTORY)
set(KRUSORA_WINEPATH "${KRUSORA_QT_BIN_DIR}:${KRUSORA_GCC_RUNTIME_DIR}:${KRUSORA_MINGW_RUNTIME_DIR}")
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_SOURCE_DIR}/tests/windows/wine.sh ${KRUSORA_WINEPATH})
