# Runs a scenario's scripts, one start of the game each, on one data folder that starts empty.
# The game's exit code and output decide.
file(REMOVE_RECURSE ${DATA})
string(REPLACE "|" ";" scripts "${SCRIPTS}")

# Test content: the game's own with a folder of the scenario's laid over it.
set(content_args "")
list(GET scripts 0 first)
get_filename_component(here ${first} DIRECTORY)
file(STRINGS ${first} overlay REGEX "^# content: " LIMIT_COUNT 1)
if(overlay)
  string(REGEX REPLACE "^# content: *" "" overlay "${overlay}")
  if(NOT IS_DIRECTORY ${here}/${overlay})
    message(FATAL_ERROR "${first}: no content folder ${here}/${overlay}")
  endif()
  set(content ${DATA}.content)
  file(REMOVE_RECURSE ${content})
  file(COPY ${CONTENT}/ DESTINATION ${content})
  # Laid over file by file: a copy skips a file whose namesake has the same time stamp, and in a
  # fresh checkout the scenario's files and the game's were all written in the same second.
  file(GLOB_RECURSE laid RELATIVE ${here}/${overlay} ${here}/${overlay}/*)
  foreach(file ${laid})
    configure_file(${here}/${overlay}/${file} ${content}/${file} COPYONLY)
  endforeach()
  set(content_args --content-dir ${content})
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
  set(launcher sh ${CMAKE_CURRENT_LIST_DIR}/with_score_standin.sh ${STANDIN} ${here}/${standin} ${DATA}.standin)
endif()

foreach(script ${scripts})
  execute_process(COMMAND ${launcher} ${GAME} --headless --data-dir ${DATA} --seed 1 --script ${script} ${content_args} ${score_args}
                  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${script} failed (${result}):\n${output}\nlog: ${DATA}/velloran.log")
  endif()
endforeach()
