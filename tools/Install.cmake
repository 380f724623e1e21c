# `cmake --install` puts the game where desktop games go: the executable in bin/, its content and the
# fonts it draws with in share/fivefloors/, a menu entry and an icon. The installed game finds its
# content beside its bin/ (app/game/ContentFolder), so the tree can be moved as a whole.
if(EMSCRIPTEN)
  return()
endif()
install(TARGETS fivefloors RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY content/ DESTINATION ${CMAKE_INSTALL_DATADIR}/fivefloors/content)
install(FILES app/desktop/fivefloors.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES app/desktop/fivefloors.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# The faces the window draws with (app/frontend/Fonts looks in share/fivefloors/fonts first), taken
# from the Debian packages tools/install-deps installs; without them the game uses fontconfig's choice.
if(TARGET ff_frontend)
  foreach(font dejavu/DejaVuSans.ttf dejavu/DejaVuSans-Bold.ttf ipafont-gothic/ipag.ttf)
    get_filename_component(name ${font} NAME)
    find_file(FF_FONT_${name} ${name} PATHS /usr/share/fonts/truetype/dejavu /usr/share/fonts/opentype/ipafont-gothic
              NO_DEFAULT_PATH)
    if(FF_FONT_${name})
      install(FILES ${FF_FONT_${name}} DESTINATION ${CMAKE_INSTALL_DATADIR}/fivefloors/fonts)
    else()
      message(WARNING "The font ${name} is not installed here: the installed game will use fontconfig's choice")
    endif()
  endforeach()
endif()
