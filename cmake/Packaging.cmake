# Installation (GNU layout) and the Debian package.
#
#   cmake --install build --prefix /usr          # or DESTDIR=... for a staging folder
#   scripts/package.sh                            # velor_<version>_<arch>.deb
include(GNUInstallDirs)

set(VELOR_APP_ID org.velor.Velor)
set(VELOR_RELEASE_DATE 2026-12-13)
set(VELOR_MAINTAINER "The Velor developers <maintainers@velor.example>")
set(VELOR_HOMEPAGE "https://www.velor.example")
set(VELOR_DOCDIR ${CMAKE_INSTALL_DATAROOTDIR}/doc/velor)
set(_data ${PROJECT_SOURCE_DIR}/data)
set(_out ${PROJECT_BINARY_DIR}/data)

install(TARGETS velor velor-reading velor-dictionary RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# velor-reading's PDF module, which it finds from its own folder (see
# src/cli/CMakeLists.txt); a folder below Velor's own, so that the package
# gets no ldconfig calls for a library nothing else links.
install(TARGETS velor-reading-pdf velor-dictionary-window LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}/velor/modules)
# The installed programs (and the module) resolve every symbol at start and
# keep their relocations read-only (full RELRO).
foreach(_program velor velor-reading velor-dictionary velor-reading-pdf velor-dictionary-window)
  target_link_options(${_program} PRIVATE LINKER:-z,relro,-z,now)
endforeach()
# The shipped dictionaries, found through the system data folders: English's
# in velor/, every other language's in velor/<language>/ (src/dictionary).
get_property(_dictionaries GLOBAL PROPERTY VELOR_SHIPPED_DICTIONARIES)
foreach(_dictionary ${_dictionaries})
  string(REPLACE "|" ";" _parts "${_dictionary}")
  list(GET _parts 0 _file)
  list(LENGTH _parts _count)
  set(_folder "")
  if(_count GREATER 1)
    list(GET _parts 1 _folder)
  endif()
  install(FILES ${_file} DESTINATION ${CMAKE_INSTALL_DATADIR}/velor/${_folder})
endforeach()

install(FILES ${_data}/${VELOR_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${_data}/icons/${VELOR_APP_ID}.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
configure_file(${_data}/${VELOR_APP_ID}.metainfo.xml.in ${_out}/${VELOR_APP_ID}.metainfo.xml @ONLY)
install(FILES ${_out}/${VELOR_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# Manual pages and the changelog go in compressed, without time stamps.
find_program(VELOR_GZIP gzip REQUIRED)
set(_compressed)
foreach(_page velor.1 velor-reading.1 velor-dictionary.1)
  list(APPEND _compressed ${_out}/${_page}.gz)
  add_custom_command(OUTPUT ${_out}/${_page}.gz
                     COMMAND ${VELOR_GZIP} -9 -n -c ${PROJECT_SOURCE_DIR}/man/${_page} > ${_out}/${_page}.gz
                     DEPENDS ${PROJECT_SOURCE_DIR}/man/${_page}
                     VERBATIM)
  install(FILES ${_out}/${_page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endforeach()
add_custom_command(OUTPUT ${_out}/changelog.gz
                   COMMAND ${VELOR_GZIP} -9 -n -c ${_data}/changelog > ${_out}/changelog.gz
                   DEPENDS ${_data}/changelog
                   VERBATIM)
list(APPEND _compressed ${_out}/changelog.gz)
add_custom_target(velor_compressed_docs ALL DEPENDS ${_compressed})

install(FILES ${_out}/changelog.gz ${PROJECT_SOURCE_DIR}/README.md DESTINATION ${VELOR_DOCDIR})
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION ${VELOR_DOCDIR} RENAME copyright)

# The Debian package: velor_<version>_<arch>.deb, its dependencies worked
# out from the binaries. Qt loads the SQLite driver and the platform plugins
# at run time, so no binary names them: they are listed by hand.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME velor)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Velor developers")
set(CPACK_PACKAGE_CONTACT ${VELOR_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "numerology readings and a numerology dictionary")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${VELOR_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${VELOR_HOMEPAGE})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6sql6-sqlite, qt6-qpa-plugins")
# Qt's own words (its dialogs' buttons) in the user's language; the program's
# own catalogues are built into it.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, qt6-translations-l10n")
# The synopsis is the summary above; this is the extended description.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Velor works out a person's numerology numbers from their full name and date
of birth and explains each one: Life Path, Destiny, Soul Urge, Personal
Year and 18 more, each in a report of its own or all in one comprehensive
reading to print or save. Its numerology dictionary lists terms with their
pages and can search the web.
.
The velor-reading command writes the same comprehensive reading without a
window, as text, HTML, JSON or PDF.")
include(CPack)
