# SPDX-FileCopyrightText: 2026 Krusoras utvecklare
# SPDX-License-Identifier: GPL-3.0-or-later
# debian_version(PACKAGE OUT): the version of an installed Debian package, for the notes of
# where each part of a shipped folder comes from (empty where it is not installed).
function(debian_version package out)
  execute_process(COMMAND dpkg-query -W -f=\${Version} ${package}
                  OUTPUT_VARIABLE version OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  set(${out} "${version}" PARENT_SCOPE)
endfunction()
