# Runs a scenario's scripts, one start of the game each, on one data folder that starts empty.
# The game's exit code and output decide.
file(REMOVE_RECURSE ${DATA})
string(REPLACE "|" ";" scripts "${SCRIPTS}")

# Test content: the game's own with a folder of the scenario's laid over it.
set(content_args "")
list(GET scripts 0 first)
file(STRINGS ${first} overlay REGEX "^# content: " LIMIT_COUNT 1)
if(overlay)
  string(REGEX REPLACE "^# content: *" "" overlay "${overlay}")
  get_filename_component(here ${first} DIRECTORY)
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

foreach(script ${scripts})
  # A line "# lang: LOCALE" sets the device's system language for that start.
  set(lang_args "")
  file(STRINGS ${script} lang REGEX "^# lang: " LIMIT_COUNT 1)
  if(lang)
    string(REGEX REPLACE "^# lang: *" "" lang "${lang}")
    set(lang_args --lang ${lang})
  endif()
  execute_process(COMMAND ${GAME} --headless --data-dir ${DATA} --seed 1 --script ${script} ${content_args} ${lang_args}
                  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${script} failed (${result}):\n${output}\nlog: ${DATA}/velloran.log")
  endif()
endforeach()
