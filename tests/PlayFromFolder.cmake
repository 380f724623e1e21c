# play_from_folder(GAME CONTENT SCRIPT WORK): `validate` must check the scenes in CONTENT (not the
# checkout's), and SCRIPT must pass headless, both run from WORK with a data folder there.
function(play_from_folder game content script work)
  execute_process(COMMAND "${game}" validate WORKING_DIRECTORY "${work}" OUTPUT_VARIABLE out ERROR_VARIABLE out
                  RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${game} validate ended with ${status}:\n${out}")
  endif()
  string(FIND "${out}" "${content}/scenes/TitleScene.json: ok" found)
  if(found EQUAL -1)
    message(FATAL_ERROR "${game} validate did not check ${content}:\n${out}")
  endif()
  execute_process(COMMAND "${game}" --headless --data-dir "${work}/data" --script "${script}"
                  WORKING_DIRECTORY "${work}" OUTPUT_VARIABLE out ERROR_VARIABLE out RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${game} --script ${script} ended with ${status}:\n${out}")
  endif()
endfunction()
