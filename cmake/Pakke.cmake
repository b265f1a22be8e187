# SPDX-License-Identifier: GPL-3.0-or-later
# What an installed Tavlevirke holds besides the program and its data (manual pages, AppStream
# data, licences), and the Debian package CPack makes of it (tools/pakke.sh).

# Manual pages and the change log are installed compressed, as Debian's policy asks.
set(TAVLEVIRKE_GZ_FILER)
function(tavlevirke_gzip kilde maal)
  add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/${maal}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/dist
    COMMAND gzip -9nc ${PROJECT_SOURCE_DIR}/${kilde} > ${CMAKE_BINARY_DIR}/${maal}
    DEPENDS ${PROJECT_SOURCE_DIR}/${kilde} VERBATIM)
  set(TAVLEVIRKE_GZ_FILER ${TAVLEVIRKE_GZ_FILER} ${CMAKE_BINARY_DIR}/${maal} PARENT_SCOPE)
endfunction()
tavlevirke_gzip(dist/man/tavlevirke.1 dist/tavlevirke.1.gz)
tavlevirke_gzip(dist/man/da/tavlevirke.1 dist/tavlevirke.da.1.gz)
tavlevirke_gzip(dist/changelog dist/changelog.gz)
add_custom_target(tavlevirke_dist ALL DEPENDS ${TAVLEVIRKE_GZ_FILER})

install(FILES ${CMAKE_BINARY_DIR}/dist/tavlevirke.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 RENAME tavlevirke.1.gz)
install(FILES ${CMAKE_BINARY_DIR}/dist/tavlevirke.da.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/da/man1 RENAME tavlevirke.1.gz)
install(FILES dist/dk.tavlevirke.Tavlevirke.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES dist/copyright ${CMAKE_BINARY_DIR}/dist/changelog.gz DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/tavlevirke)

# ---------------------------------------------------------------- the Debian package
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tavlevirke)
set(CPACK_PACKAGE_VENDOR "Tavlevirkes udviklere")
set(CPACK_PACKAGE_CONTACT "Tavlevirkes udviklere <udviklere@tavlevirke.dk>")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://tavlevirke.dk/")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/COPYING)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION editors)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries the program and its modules link are found from the binaries; what it loads
# by name is listed: Qt's Danish translations, the icon theme it falls back on and the SVG
# plugins that draw it, the window system plugins. Spelling and validation work without their
# parts, so those are recommended only.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-translations-l10n, breeze-icon-theme, libqt6svg6, qt6-qpa-plugins")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "hunspell-da, default-jre-headless | java-runtime-headless")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "hunspell-en-us")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "code editor for web pages written by hand
Tavlevirke is a desktop code editor for people who write web pages by hand:
HTML, CSS, JavaScript, classic ASP/VBScript, script and batch files, in
document windows inside one main window. It helps with the code instead of
hiding it: tag and attribute panels, end-tag completion, a structure tree
and checker, code generators for tables, lists and layouts, a reference
library, a file manager, search in documents and folders, live preview,
validation with the W3C Nu HTML Checker, an accessibility check, FTP upload
and printing. Its user interface is in Danish.

Dansk: Tavlevirke er en kodeeditor til dem, der skriver websider i hånden:
HTML, CSS, JavaScript, klassisk ASP/VBScript, script- og batchfiler. Den
hjælper med koden i stedet for at skjule den: paneler med koder og
attributter, sluttags, strukturtræ og kodekontrol, kodegeneratorer, et
opslagsbibliotek, filhåndtering, søgning, forhåndsvisning, validering,
tilgængelighedskontrol, FTP og udskrift.")
# The desktop database, the icon cache and the AppStream cache are rebuilt by dpkg's triggers
# (desktop-file-utils, hicolor-icon-theme, appstream), so the package needs no scripts of its own.
include(CPack)
