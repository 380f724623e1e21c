# The header-only libraries for the browser build: tools/webpage/build-deps links their folders (and
# nothing else of the host's /usr/include) into FF_WEB_PREFIX/include.
set(FF_WEB_PREFIX "${CMAKE_SOURCE_DIR}/build/web-deps/prefix" CACHE PATH "Where tools/webpage/build-deps installs")
if(NOT EXISTS "${FF_WEB_PREFIX}/include/glm")
  message(FATAL_ERROR "No web libraries in ${FF_WEB_PREFIX}: run tools/web, which builds them")
endif()
foreach(target glm::glm nlohmann_json::nlohmann_json CLI11::CLI11)
  add_library(${target} INTERFACE IMPORTED)
  target_include_directories(${target} SYSTEM INTERFACE "${FF_WEB_PREFIX}/include")
endforeach()
list(APPEND CMAKE_PREFIX_PATH "${FF_WEB_PREFIX}")
# Exceptions are caught in the browser too (the game reports bad files instead of stopping).
# Its libc++ 13 has only the experimental coroutine header, which clang 14 calls deprecated.
add_compile_options(-fexceptions -Wno-deprecated-experimental-coroutine)
add_link_options(-fexceptions -sALLOW_MEMORY_GROWTH=1)
# Debian's emscripten runs its JavaScript optimiser on node with Debian's node modules (acorn), which
# a node from elsewhere does not look for.
set(CMAKE_CXX_LINKER_LAUNCHER env NODE_PATH=/usr/share/nodejs)
