# Plays one script headless with a data folder of its own, emptied first:
#   cmake -DGAME=fivefloors -DSCRIPT=file.txt -DDATA=folder -P RunScript.cmake
# A first line "# options: ..." gives the script's own options (--lang ja).
file(REMOVE_RECURSE "${DATA}")
file(MAKE_DIRECTORY "${DATA}")
file(STRINGS "${SCRIPT}" first_line LIMIT_COUNT 1)
set(options "")
if(first_line MATCHES "^# options: (.*)$")
  separate_arguments(options UNIX_COMMAND "${CMAKE_MATCH_1}")
endif()
execute_process(COMMAND "${GAME}" --headless --data-dir "${DATA}" ${options} --script "${SCRIPT}"
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${SCRIPT}: the game ended with ${status}")
endif()
file(REMOVE_RECURSE "${DATA}")
