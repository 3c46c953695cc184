# The install and the Debian package as a packager and a desktop see them.
add_test(NAME debian_install_and_package
  COMMAND ${CMAKE_CURRENT_LIST_DIR}/debian_install_check.sh ${CMAKE_BINARY_DIR}
          ${CMAKE_CURRENT_BINARY_DIR}/debian-check)
set_tests_properties(debian_install_and_package PROPERTIES TIMEOUT 120)

# scripts/install-deps with stand-ins for the package tools.
add_test(NAME install_deps_waits_and_counts_unpacked
  COMMAND ${CMAKE_CURRENT_LIST_DIR}/install_deps_check.sh ${PROJECT_SOURCE_DIR}/scripts/install-deps
          ${CMAKE_CURRENT_BINARY_DIR}/install-deps-check)

# The -j N / JOBS=N setting of scripts/run and scripts/test.
add_test(NAME scripts_jobs_setting
  COMMAND ${CMAKE_CURRENT_LIST_DIR}/jobs_setting_check.sh ${PROJECT_SOURCE_DIR}/scripts)

# The Debian package, built from two copies of the source in two folders:
# the same bytes, no build path. Two release builds of the program of their
# own: a long test, run with the end-to-end ones, and not again for the
# sanitizer build.
if(NOT ZODIKON_SANITIZE)
  add_test(NAME e2e_package_reproducible
    COMMAND ${CMAKE_CURRENT_LIST_DIR}/package_reproducible.sh ${PROJECT_SOURCE_DIR}
            ${CMAKE_CURRENT_BINARY_DIR}/reproducible)
  set_tests_properties(e2e_package_reproducible PROPERTIES TIMEOUT 900)
endif()
