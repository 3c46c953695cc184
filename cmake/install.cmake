# What `cmake --install` adds beside the programs and the help file: a desktop
# entry and the program's icon where the XDG conventions look for them, so
# that the desktop's menu lists the program.
set(ZODIKON_DESKTOP_DIR ${PROJECT_SOURCE_DIR}/resources/desktop)
install(FILES ${ZODIKON_DESKTOP_DIR}/zodikon.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${ZODIKON_DESKTOP_DIR}/zodikon-32.png
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/32x32/apps RENAME zodikon.png)
install(FILES ${ZODIKON_DESKTOP_DIR}/zodikon-128.png
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/128x128/apps RENAME zodikon.png)

# One version for every program's --version: the project's.
foreach(program zodikon zodikon-shot zodikon-cli)
  target_compile_definitions(${program} PRIVATE ZODIKON_VERSION="${PROJECT_VERSION}")
endforeach()
