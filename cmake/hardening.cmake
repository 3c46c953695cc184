# ZODIKON_HARDENING: the compiler and linker flags that Debian builds its
# packages with, as dpkg-buildflags gives them with every hardening feature
# (DEB_BUILD_MAINT_OPTIONS=hardening=+all): the stack protector,
# _FORTIFY_SOURCE=2, format checks, -z relro and -z now, and position-
# independent executables. The build type keeps choosing the optimization and
# the debug information, so dpkg-buildflags' -g and -O2 are left out; its
# -ffile-prefix-map, taken in the source tree, keeps the tree's path out of
# the programs. Without dpkg-buildflags (dpkg-dev) the same set of Debian 12
# is used.
option(ZODIKON_HARDENING "Build with the hardening flags of Debian's dpkg-buildflags" OFF)
if(NOT ZODIKON_HARDENING)
  return()
endif()

set(ZODIKON_BUILDFLAGS_FROM "dpkg-buildflags")
foreach(kind CPPFLAGS CXXFLAGS CFLAGS LDFLAGS)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
            dpkg-buildflags --get ${kind}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE
    RESULT_VARIABLE status ERROR_QUIET)
  if(NOT status EQUAL 0)
    set(ZODIKON_BUILDFLAGS_FROM "the Debian 12 set (no dpkg-buildflags)")
    break()
  endif()
  separate_arguments(flags UNIX_COMMAND "${flags}")
  list(REMOVE_ITEM flags -g -O2)
  set(deb_${kind} ${flags})
endforeach()
if(NOT ZODIKON_BUILDFLAGS_FROM STREQUAL "dpkg-buildflags")
  set(deb_CPPFLAGS -Wdate-time -D_FORTIFY_SOURCE=2)
  set(deb_CXXFLAGS -ffile-prefix-map=${PROJECT_SOURCE_DIR}=. -fstack-protector-strong -Wformat
                   -Werror=format-security)
  set(deb_CFLAGS ${deb_CXXFLAGS})
  set(deb_LDFLAGS -Wl,-z,relro -Wl,-z,now)
endif()

add_compile_options(${deb_CPPFLAGS} "$<$<COMPILE_LANGUAGE:CXX>:${deb_CXXFLAGS}>"
                    "$<$<COMPILE_LANGUAGE:C>:${deb_CFLAGS}>")
add_link_options(${deb_LDFLAGS})
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
include(CheckPIESupported)
check_pie_supported()
message(STATUS "Hardening flags from ${ZODIKON_BUILDFLAGS_FROM}: ${deb_CPPFLAGS} ${deb_CXXFLAGS} ${deb_LDFLAGS}")
