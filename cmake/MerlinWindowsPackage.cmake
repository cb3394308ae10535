# SPDX-License-Identifier: GPL-3.0-or-later
# `make windows-package`: build-windows/merlin-cli-VERSION-win64.zip, merlin-cli.exe and its notes
# at the top level.
install(FILES res/windows/README-windows.txt DESTINATION .)
set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME merlin-cli)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_FILE_NAME merlin-cli-${PROJECT_VERSION}-win64)
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
set(CPACK_STRIP_FILES ON)
include(CPack)
