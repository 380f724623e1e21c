# The built game copied with its content to a folder away from the checkout finds the content beside
# itself and plays the title script there:
#   cmake -DGAME=fivefloors -DCONTENT=content -DSCRIPT=title.txt -P MovedGame.cmake
string(RANDOM LENGTH 8 suffix)
set(root "/tmp/ff-moved-${suffix}")
file(REMOVE_RECURSE "${root}")
file(MAKE_DIRECTORY "${root}/game")
file(COPY "${GAME}" DESTINATION "${root}/game")
file(COPY "${CONTENT}" DESTINATION "${root}/game")
file(COPY "${SCRIPT}" DESTINATION "${root}")
get_filename_component(name "${GAME}" NAME)
get_filename_component(script "${SCRIPT}" NAME)
include(${CMAKE_CURRENT_LIST_DIR}/PlayFromFolder.cmake)
play_from_folder("${root}/game/${name}" "${root}/game/content" "${root}/${script}" "${root}")
file(REMOVE_RECURSE "${root}")
