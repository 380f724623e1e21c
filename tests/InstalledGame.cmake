# `cmake --install` into a fresh prefix: the game, its content, the menu entry and the icon land where
# desktop games go, and the installed game plays the title script from there:
#   cmake -DBUILD=build-folder -DSCRIPT=title.txt -DFONTS=ON|OFF -P InstalledGame.cmake
string(RANDOM LENGTH 8 suffix)
set(root "/tmp/ff-installed-${suffix}")
file(REMOVE_RECURSE "${root}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD}" --prefix "${root}/prefix" OUTPUT_QUIET
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmake --install ${BUILD} ended with ${status}")
endif()
set(expected bin/fivefloors share/fivefloors/content/scenes/TitleScene.json share/fivefloors/content/pictures.json
             share/applications/fivefloors.desktop share/icons/hicolor/scalable/apps/fivefloors.svg)
if(FONTS)
  list(APPEND expected share/fivefloors/fonts/DejaVuSans.ttf share/fivefloors/fonts/ipag.ttf)
endif()
foreach(file ${expected})
  if(NOT EXISTS "${root}/prefix/${file}")
    message(FATAL_ERROR "cmake --install put no ${file} into the prefix")
  endif()
endforeach()
file(COPY "${SCRIPT}" DESTINATION "${root}")
get_filename_component(script "${SCRIPT}" NAME)
include(${CMAKE_CURRENT_LIST_DIR}/PlayFromFolder.cmake)
play_from_folder("${root}/prefix/bin/fivefloors" "${root}/prefix/share/fivefloors/content" "${root}/${script}" "${root}")
file(REMOVE_RECURSE "${root}")
