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

# The package's documents, as Debian keeps them in /usr/share/doc/zodikon:
# the machine-readable copyright file, and the changelog made from
# CHANGELOG.md, compressed without a name or a time in it.
set(ZODIKON_MAINTAINER "Zodikon developers <zodikon@zodikon.org>")
set(ZODIKON_MONTH_NAMES Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
set(changelog ${PROJECT_BINARY_DIR}/changelog)
add_custom_command(OUTPUT ${changelog}.gz
  COMMAND ${CMAKE_COMMAND} -DIN=${PROJECT_SOURCE_DIR}/CHANGELOG.md -DOUT=${changelog}
          -DPACKAGE=zodikon -DVERSION=${PROJECT_VERSION} -DMAINTAINER=${ZODIKON_MAINTAINER}
          -P ${PROJECT_SOURCE_DIR}/cmake/changelog.cmake
  COMMAND gzip -9nf ${changelog}
  DEPENDS ${PROJECT_SOURCE_DIR}/CHANGELOG.md ${PROJECT_SOURCE_DIR}/cmake/changelog.cmake
  COMMENT "Writing the Debian changelog from CHANGELOG.md"
  VERBATIM)
add_custom_target(changelog ALL DEPENDS ${changelog}.gz)
install(FILES ${ZODIKON_DESKTOP_DIR}/copyright ${changelog}.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})

# The programs without the compiler's .comment and .note sections, which
# nothing reads at run time (as Debian's dh_strip leaves them).
find_program(ZODIKON_OBJCOPY NAMES objcopy ${CMAKE_OBJCOPY})
if(ZODIKON_OBJCOPY)
  foreach(program zodikon zodikon-cli)
    install(CODE "execute_process(COMMAND ${ZODIKON_OBJCOPY} --remove-section=.comment
      --remove-section=.note \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/${program}\"
      COMMAND_ERROR_IS_FATAL ANY)")
  endforeach()
endif()

# cpack -G DEB: one package of everything but the tools, its library
# dependencies found by dpkg-shlibdeps.
set(CPACK_PACKAGE_NAME zodikon)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${ZODIKON_MAINTAINER})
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
# The same package from any build folder at any time: every file's time is
# the newest release's day in CHANGELOG.md, as SOURCE_DATE_EPOCH tells cpack
# (unless the builder sets it), and no build path is in any file.
file(STRINGS ${PROJECT_SOURCE_DIR}/CHANGELOG.md release_line
  REGEX "^## [0-9][^ ]* \\([A-Z][a-z][a-z], [0-9][0-9] [A-Z][a-z][a-z] [0-9][0-9][0-9][0-9]\\)$" LIMIT_COUNT 1)
string(REGEX MATCH "([0-9][0-9]) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9])" release_day "${release_line}")
list(FIND ZODIKON_MONTH_NAMES "${CMAKE_MATCH_2}" month)
set(day ${CMAKE_MATCH_1})
set(year ${CMAKE_MATCH_3})
# Days since 1970-01-01 of a civil date (months from March, so that the leap
# day ends the year).
math(EXPR month "${month} + 1")
math(EXPR day "${day}")
if(month GREATER 2)
  set(y ${year})
  math(EXPR march_month "${month} - 3")
else()
  math(EXPR y "${year} - 1")
  math(EXPR march_month "${month} + 9")
endif()
math(EXPR era "${y} / 400")
math(EXPR year_of_era "${y} - ${era} * 400")
math(EXPR day_of_year "(153 * ${march_month} + 2) / 5 + ${day} - 1")
math(EXPR day_of_era "${year_of_era} * 365 + ${year_of_era} / 4 - ${year_of_era} / 100 + ${day_of_year}")
math(EXPR ZODIKON_RELEASE_EPOCH "(${era} * 146097 + ${day_of_era} - 719468) * 86400")
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_BINARY_DIR}/cpack_release_time.cmake)
file(WRITE ${CPACK_PROJECT_CONFIG_FILE}
  "if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})\n  set(ENV{SOURCE_DATE_EPOCH} ${ZODIKON_RELEASE_EPOCH})\nendif()\n")
include(CPack)
