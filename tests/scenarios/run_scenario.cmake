# Runs a scenario's scripts, one start of the game each, on one data folder that starts empty.
# The game's exit code and output decide.
file(REMOVE_RECURSE ${DATA})
# The stand-in writes its port file beside the data folder, before the game makes that folder.
get_filename_component(data_parent ${DATA} DIRECTORY)
file(MAKE_DIRECTORY ${data_parent})
string(REPLACE "|" ";" scripts "${SCRIPTS}")

include(${CMAKE_CURRENT_LIST_DIR}/scenario_content.cmake)
set(content_args "")
if(scenario_content)
  set(content_args --content-dir ${scenario_content})
endif()

# The game's own score service listens on a free port, never the default one; a first script with a
# line "# score-server: VALUE" (off, or an address) passes --score-server VALUE instead, and one with
# "# score-standin: FOLDER" runs the game against a stand-in server on a free port that answers each
# script with the file of its name in that folder (beside the scripts).
set(score_args --score-listen 127.0.0.1:0)
set(launcher "")
file(STRINGS ${first} score_server REGEX "^# score-server: " LIMIT_COUNT 1)
file(STRINGS ${first} standin REGEX "^# score-standin: " LIMIT_COUNT 1)
if(score_server)
  string(REGEX REPLACE "^# score-server: *" "" score_server "${score_server}")
  set(score_args --score-server ${score_server})
elseif(standin)
  string(REGEX REPLACE "^# score-standin: *" "" standin "${standin}")
  if(NOT IS_DIRECTORY ${here}/${standin})
    message(FATAL_ERROR "${first}: no answers folder ${here}/${standin}")
  endif()
  set(score_args "")
  set(launcher sh ${CMAKE_CURRENT_LIST_DIR}/with_standin.sh ${STANDIN} ${here}/${standin} ${DATA}.standin --score-server)
endif()

# A first script with a line "# social-standin: FILE" runs the game against the social network's
# stand-in on a free port, configured by that file (beside the scripts), with a browser that
# follows the login and dialog pages as a player who approves them would.
set(social_args "")
file(STRINGS ${first} social REGEX "^# social-standin: " LIMIT_COUNT 1)
if(social)
  string(REGEX REPLACE "^# social-standin: *" "" social "${social}")
  if(NOT EXISTS ${here}/${social})
    message(FATAL_ERROR "${first}: no social stand-in file ${here}/${social}")
  endif()
  set(launcher sh ${CMAKE_CURRENT_LIST_DIR}/with_standin.sh ${SOCIAL_STANDIN} ${here}/${social} ${DATA}.social
               --social-server ${launcher})
  set(social_args --social-client-id standin --browser follow)
endif()

# Only race scenarios reach a room server: here going online finds no network.
foreach(script ${scripts})
  # A script's line "# options: ..." adds game options to its start (--paced for scenarios that
  # wait on a real server, --net-timeout, --lang...).
  set(extra_args "")
  file(STRINGS ${script} extra REGEX "^# options: " LIMIT_COUNT 1)
  if(extra)
    string(REGEX REPLACE "^# options: *" "" extra "${extra}")
    separate_arguments(extra_args UNIX_COMMAND "${extra}")
  endif()
  execute_process(COMMAND ${launcher} ${GAME} --headless --data-dir ${DATA} --seed 1 --script ${script} ${content_args} ${score_args}
                          --room-server off ${social_args} ${extra_args}
                  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${script} failed (${result}):\n${output}\nlog: ${DATA}/velloran.log")
  endif()
endforeach()
