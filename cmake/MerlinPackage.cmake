# SPDX-License-Identifier: GPL-3.0-or-later
# What a desktop and a distribution expect beside the programs (the data files' MIME type, the
# AppStream metadata, the manual pages), and the Debian package of it all: `make package`.

# The AppStream component id, reverse-DNS as AppStream wants it.
set(MERLIN_APP_ID org.example.merlin)
# The day the version in project() was released.
set(MERLIN_RELEASE_DATE 2026-12-12)
set(MERLIN_PACKAGE_CONTACT "Merlin Zidivazeve maintainers <maintainers@example.org>"
    CACHE STRING "Maintainer of the Debian package")

install(FILES res/merlin-mime.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages
        RENAME merlin.xml)

set(manpages "")
if(TARGET merlin)
    configure_file(res/merlin.metainfo.xml.in
                   ${PROJECT_BINARY_DIR}/res/${MERLIN_APP_ID}.metainfo.xml @ONLY)
    install(FILES ${PROJECT_BINARY_DIR}/res/${MERLIN_APP_ID}.metainfo.xml
            DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
    list(APPEND manpages merlin)
endif()
foreach(program merlin-cli merlin-radiosim)
    if(TARGET ${program})
        list(APPEND manpages ${program})
    endif()
endforeach()
set(manpages_gz "")
foreach(page ${manpages})
    set(roff ${PROJECT_BINARY_DIR}/man/${page}.1)
    configure_file(docs/man/${page}.1.in ${roff} @ONLY)
    add_custom_command(OUTPUT ${roff}.gz COMMAND gzip -9nfk ${roff} DEPENDS ${roff} VERBATIM)
    list(APPEND manpages_gz ${roff}.gz)
endforeach()
if(manpages_gz)
    add_custom_target(merlin_manpages ALL DEPENDS ${manpages_gz})
    install(FILES ${manpages_gz} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endif()

# A Debian package carries a changelog; this one names the release.
execute_process(COMMAND date -u -R -d "${MERLIN_RELEASE_DATE} 12:00"
                OUTPUT_VARIABLE MERLIN_RELEASE_TIME OUTPUT_STRIP_TRAILING_WHITESPACE)
set(changelog ${PROJECT_BINARY_DIR}/package/changelog)
configure_file(res/changelog.in ${changelog} @ONLY)
add_custom_command(OUTPUT ${changelog}.gz COMMAND gzip -9nfk ${changelog} DEPENDS ${changelog}
                   VERBATIM)
add_custom_target(merlin_changelog ALL DEPENDS ${changelog}.gz)
install(FILES ${changelog}.gz DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/merlin)
# The licence, in the machine-readable form a distribution reads.
configure_file(res/copyright.in ${PROJECT_BINARY_DIR}/package/copyright @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/package/copyright
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/merlin)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME merlin)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "programmer for a 10-channel two-way radio")
set(CPACK_PACKAGE_DESCRIPTION
    "Merlin Zidivazeve programs a 10-channel two-way radio for 26.3 to 30.0 MHz
over a serial line: it reads the radio's channel plan, edits it in a channel
table, writes it back, and keeps copies in .mrl data files.

The package holds the programming window (merlin), a command-line tool on the
same core (merlin-cli) and a radio simulator on a pseudo-terminal
(merlin-radiosim).")
set(CPACK_PACKAGE_CONTACT "${MERLIN_PACKAGE_CONTACT}")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION hamradio)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's own texts (the message boxes' buttons, the file dialog) in the window's language.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
set(CPACK_STRIP_FILES ON)
include(CPack)
