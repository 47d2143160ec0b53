# Runs a scenario's scripts, one start of the game each, on one data folder that starts empty.
# The game's exit code and output decide.
file(REMOVE_RECURSE ${DATA})
string(REPLACE "|" ";" scripts "${SCRIPTS}")

include(${CMAKE_CURRENT_LIST_DIR}/scenario_content.cmake)
set(content_args "")
if(scenario_content)
  set(content_args --content-dir ${scenario_content})
endif()

# Only race scenarios reach a room server: here going online finds no network.
foreach(script ${scripts})
  execute_process(COMMAND ${GAME} --headless --data-dir ${DATA} --seed 1 --script ${script} ${content_args}
                          --room-server off
                  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${script} failed (${result}):\n${output}\nlog: ${DATA}/velloran.log")
  endif()
endforeach()
