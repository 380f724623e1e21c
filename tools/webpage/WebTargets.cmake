# The browser build's outputs: the page (fivefloors.html with its .js, .wasm and .data), the headless
# game under node (fivefloors-node.js) and the test binaries under node.
set(FF_WEB_DIR "${CMAKE_SOURCE_DIR}/tools/webpage")
set(FF_WEB_FONTS "${CMAKE_BINARY_DIR}/fonts")
set(FF_JAPANESE_FONT /usr/share/fonts/opentype/ipafont-gothic/ipag.ttf)
file(GLOB_RECURSE FF_WEB_CONTENT CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/content/*")

if(TARGET ff_frontend)
  # The Japanese face cut down to the characters the game shows (6 MB whole).
  add_custom_command(
    OUTPUT "${FF_WEB_FONTS}/ipag.ttf"
    COMMAND python3 "${FF_WEB_DIR}/subset-font.py" "${CMAKE_SOURCE_DIR}" "${FF_JAPANESE_FONT}" "${FF_WEB_FONTS}/ipag.ttf"
    DEPENDS "${FF_WEB_DIR}/subset-font.py" ${FF_WEB_CONTENT}
    COMMENT "Cutting the Japanese face down to the game's characters")
  add_custom_target(ff_web_fonts DEPENDS "${FF_WEB_FONTS}/ipag.ttf")
  add_dependencies(fivefloors ff_web_fonts)

  # The content and the fonts sit in the page's file system as in an installed game's folder: the
  # page's executable folder is its root, so content/ and fonts/ are beside it (app/game/ContentFolder).
  set(dejavu /usr/share/fonts/truetype/dejavu)
  set_target_properties(fivefloors PROPERTIES SUFFIX ".html")
  target_link_options(fivefloors PRIVATE
    "--shell-file=${FF_WEB_DIR}/shell.html"
    "--preload-file=${CMAKE_SOURCE_DIR}/content@/content"
    "--preload-file=${dejavu}/DejaVuSans.ttf@/fonts/DejaVuSans.ttf"
    "--preload-file=${dejavu}/DejaVuSans-Bold.ttf@/fonts/DejaVuSans-Bold.ttf"
    "--preload-file=${FF_WEB_FONTS}/ipag.ttf@/fonts/ipag.ttf"
    -sENVIRONMENT=web -sEXPORTED_RUNTIME_METHODS=ccall,UTF8ToString -sTOTAL_STACK=1048576
    # Debian's emscripten 3.1.6 calls its HTML minifier with a malformed command line.
    -sMINIFY_HTML=0)
  set_property(TARGET fivefloors APPEND PROPERTY LINK_DEPENDS "${FF_WEB_DIR}/shell.html" ${FF_WEB_CONTENT}
                                                            "${FF_WEB_FONTS}/ipag.ttf")
endif()

# Node programs read the real disk; node 18 and later have a fetch that emscripten 3.1.6 would wrongly
# use to load the wasm file, so it loads synchronously.
set(FF_NODE_LINK -sNODERAWFS=1 -sENVIRONMENT=node -sEXIT_RUNTIME=1 -sWASM_ASYNC_COMPILATION=0)

# The headless game, reading the real disk through node.
add_executable(fivefloors-node app/main.cpp)
target_link_libraries(fivefloors-node PRIVATE ff_game CLI11::CLI11 ff_warnings)
target_link_options(fivefloors-node PRIVATE ${FF_NODE_LINK})
set_target_properties(fivefloors-node PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

# The unit tests under node, on the real disk (their temporary folders and fixtures).
function(ff_web_tests)
  foreach(area platform state shell exploration inventory puzzles hints ads app content reliability soak)
    if(TARGET test_${area})
      target_link_options(test_${area} PRIVATE ${FF_NODE_LINK})
    endif()
  endforeach()
endfunction()
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL ff_web_tests)
