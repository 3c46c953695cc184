# What `cmake --install` adds beside the programs and the help file, where the
# freedesktop conventions look for it: the desktop entry, the icon at every
# size of the icon theme, the AppStream metainfo and the manual pages; and
# the Debian package that `cpack -G DEB` makes of it all.
set(ZODIKON_DESKTOP_DIR ${PROJECT_SOURCE_DIR}/resources/desktop)
set(ZODIKON_APP_ID org.zodikon.zodikon) # the AppStream component id
set(ZODIKON_HOMEPAGE "https://zodikon.org" CACHE STRING "The project's home page")
set(ZODIKON_SCREENSHOTS "${ZODIKON_HOMEPAGE}/screenshots" CACHE STRING
  "Where the screenshots of docs/screenshots are published")

# One version for every program's --version and the manual pages: the project's.
foreach(program zodikon zodikon-shot zodikon-cli)
  target_compile_definitions(${program} PRIVATE ZODIKON_VERSION="${PROJECT_VERSION}")
endforeach()

install(FILES ${ZODIKON_DESKTOP_DIR}/zodikon.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
foreach(size 16 24 32 48 64 128 256)
  install(FILES ${ZODIKON_DESKTOP_DIR}/zodikon-${size}.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME zodikon.png)
endforeach()

set(ZODIKON_METAINFO ${PROJECT_BINARY_DIR}/${ZODIKON_APP_ID}.metainfo.xml)
configure_file(${ZODIKON_DESKTOP_DIR}/zodikon.metainfo.xml.in ${ZODIKON_METAINFO} @ONLY)
install(FILES ${ZODIKON_METAINFO} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The manual pages: roff in docs/man, the version filled in, compressed as
# Debian keeps them.
set(man_pages)
foreach(page zodikon zodikon-cli zodikon-shot)
  set(roff ${PROJECT_BINARY_DIR}/man/${page}.1)
  configure_file(${PROJECT_SOURCE_DIR}/docs/man/${page}.1.in ${roff} @ONLY)
  add_custom_command(OUTPUT ${roff}.gz
    COMMAND gzip -9nc ${roff} > ${roff}.gz
    DEPENDS ${roff}
    COMMENT "Compressing the manual page ${page}(1)")
  list(APPEND man_pages ${roff}.gz)
endforeach()
add_custom_target(man_pages ALL DEPENDS ${man_pages})
install(FILES ${PROJECT_BINARY_DIR}/man/zodikon.1.gz ${PROJECT_BINARY_DIR}/man/zodikon-cli.1.gz
  DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
# zodikon-shot is a tool of the tests and of the documentation's pictures:
# `cmake --install` puts it beside the program, the Debian package leaves it out.
install(FILES ${PROJECT_BINARY_DIR}/man/zodikon-shot.1.gz
  DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT tools)

# cpack -G DEB: one package of everything but the tools, its library
# dependencies found by dpkg-shlibdeps.
set(CPACK_PACKAGE_NAME zodikon)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Zodikon developers <zodikon@zodikon.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "desktop horoscope program")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
  "Zodikon keeps people's birth information (name, birth date, birth time and a
birthplace clicked on a map) and shows their horoscope for any day: the exact
aspects that the transiting Sun, Mercury, Venus, Mars and Jupiter make with the
birth chart, told as short texts. zodikon-cli gives the positions, charts,
transits and a calendar of transit days from the command line.")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${ZODIKON_HOMEPAGE})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The dialog font and the fallback faces, found through fontconfig at run time.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, fonts-dejavu-core")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)
set(CPACK_COMPONENTS_ALL Unspecified)
include(CPack)
