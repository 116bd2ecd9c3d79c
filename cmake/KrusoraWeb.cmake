# SPDX-FileCopyrightText: 2026 Krusoras utvecklare
# SPDX-License-Identifier: GPL-3.0-or-later
# The browser: WebAssembly with emscripten, against the Qt of scripts/web-qt.

# What a web page has no files for, built into the program: the pictures' Tahoma (Debian's
# fonts-wine) and Qt's own texts (the fields' menus) in the program's languages where Qt has
# them, Swedish at least.
set(KRUSORA_TAHOMA /usr/share/wine/fonts/tahoma.ttf)
set(KRUSORA_QT_SV /usr/share/qt6/translations/qt_sv.qm)
foreach(file ${KRUSORA_TAHOMA} ${KRUSORA_QT_SV})
  if(NOT EXISTS ${file})
    message(FATAL_ERROR "${file} is missing: scripts/deps web")
  endif()
endforeach()
set(KRUSORA_QT_TEXTS)
foreach(code IN LISTS KRUSORA_LANGUAGES)
  foreach(part qt qtbase)
    if(EXISTS /usr/share/qt6/translations/${part}_${code}.qm)
      list(APPEND KRUSORA_QT_TEXTS /usr/share/qt6/translations/${part}_${code}.qm)
    endif()
  endforeach()
endforeach()

# Node.js runs the suites without Qt; Chromium runs those that draw (tests/web/run-page.mjs).
find_program(KRUSORA_NODE node REQUIRED)
set(KRUSORA_WEB_RUNNER ${CMAKE_SOURCE_DIR}/tests/web/run-page.mjs)
set(KRUSORA_NPM ${CMAKE_BINARY_DIR}/npm)   # playwright-core, installed there by scripts/web-test

# The download is most of a first visit: the program's link optimises for size.
add_link_options($<$<CONFIG:Release>:-Os>)
