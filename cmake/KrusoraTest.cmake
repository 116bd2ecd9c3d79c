# SPDX-FileCopyrightText: 2026 Krusoras utvecklare
# SPDX-License-Identifier: GPL-3.0-or-later
# krusora_add_test(NAME SOURCES... LIBS ...): one GoogleTest executable, registered with
# CTest, run on Qt's offscreen platform so that widget and font tests need no display.
# Every test has a time limit: generous for a loaded two-core machine and the sanitizer
# build, yet a hang costs minutes, not ctest's default 25.
set(KRUSORA_TEST_TIMEOUT 300 CACHE STRING "Time limit of one test, in seconds")

function(krusora_add_test name)
  cmake_parse_arguments(T "SCALED" "" "SOURCES;LIBS" ${ARGN})
  if(EMSCRIPTEN)
    krusora_add_web_test(${name} ${ARGN})
    return()
  endif()
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest)
  krusora_strict(${name})
  if(WIN32)
    # Under wine the tests are listed when ctest runs, not at build time.
    krusora_windows_runtime(${name})
    set(discovery DISCOVERY_MODE PRE_TEST)
  endif()
  gtest_discover_tests(${name}
    DISCOVERY_TIMEOUT 120 ${discovery}
    PROPERTIES
      TIMEOUT ${KRUSORA_TEST_TIMEOUT}
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen;XDG_RUNTIME_DIR=/tmp/krusora-test-runtime;LC_ALL=C.UTF-8")
  if(T_SCALED)   # once more, at a device ratio of 2 (set by the test's main: wine passes no QT_* variable)
    gtest_discover_tests(${name}
      DISCOVERY_TIMEOUT 120 ${discovery}
      TEST_PREFIX "scaled2." EXTRA_ARGS --scale-factor=2
      PROPERTIES
        TIMEOUT ${KRUSORA_TEST_TIMEOUT}
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;XDG_RUNTIME_DIR=/tmp/krusora-test-runtime;LC_ALL=C.UTF-8")
  endif()
endfunction()

# The browser: a suite that draws is a page of its own, run in Chromium on Qt's wasm platform;
# one without Qt runs under Node.js. Each is one CTest test (the browser lists no tests ahead).
function(krusora_add_web_test name)
  cmake_parse_arguments(T "SCALED" "" "SOURCES;LIBS" ${ARGN})
  if(krusora_draw IN_LIST T_LIBS OR krusora_ui IN_LIST T_LIBS)
    qt_add_executable(${name} ${T_SOURCES})
    add_test(NAME ${name} COMMAND ${KRUSORA_NODE} ${KRUSORA_WEB_RUNNER} suite $<TARGET_FILE_DIR:${name}> ${name})
    set(label browser)
  else()
    add_executable(${name} ${T_SOURCES})
    target_link_options(${name} PRIVATE "SHELL:-s ENVIRONMENT=node" "SHELL:-s ALLOW_MEMORY_GROWTH=1")
    # Node.js 20's fetch cannot read a file path, which this emscripten's loader tries first.
    add_test(NAME ${name} COMMAND ${KRUSORA_NODE} --no-experimental-fetch $<TARGET_FILE:${name}>)
    set(label node)
  endif()
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest)
  krusora_strict(${name})
  # "node" runs in the build root with its Node.js; "browser" outside it, in this machine's
  # browsers (scripts/web-test).
  set_tests_properties(${name} PROPERTIES TIMEOUT ${KRUSORA_TEST_TIMEOUT} LABELS ${label}
                       ENVIRONMENT "KRUSORA_NPM=${KRUSORA_NPM}")
endfunction()
