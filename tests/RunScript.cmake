# Plays one script headless with a data folder of its own, emptied first:
#   cmake -DGAME=fivefloors -DSCRIPT=file.txt -DDATA=folder -P RunScript.cmake
file(REMOVE_RECURSE "${DATA}")
file(MAKE_DIRECTORY "${DATA}")
execute_process(COMMAND "${GAME}" --headless --data-dir "${DATA}" --script "${SCRIPT}" RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${SCRIPT}: the game ended with ${status}")
endif()
file(REMOVE_RECURSE "${DATA}")
