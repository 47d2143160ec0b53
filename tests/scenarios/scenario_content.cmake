# Test content for a scenario: the game's own with a folder of the scenario's laid over it, when
# the first script has a line "# content: FOLDER". Sets scenario_content to that copy, or empty,
# and `first` and `here` to the first script and its folder.
set(scenario_content "")
list(GET scripts 0 first)
get_filename_component(here ${first} DIRECTORY)
file(STRINGS ${first} overlay REGEX "^# content: " LIMIT_COUNT 1)
if(overlay)
  string(REGEX REPLACE "^# content: *" "" overlay "${overlay}")
  if(NOT IS_DIRECTORY ${here}/${overlay})
    message(FATAL_ERROR "${first}: no content folder ${here}/${overlay}")
  endif()
  set(scenario_content ${DATA}.content)
  file(REMOVE_RECURSE ${scenario_content})
  file(COPY ${CONTENT}/ DESTINATION ${scenario_content})
  # Laid over file by file: a copy skips a file whose namesake has the same time stamp, and in a
  # fresh checkout the scenario's files and the game's were all written in the same second.
  file(GLOB_RECURSE laid RELATIVE ${here}/${overlay} ${here}/${overlay}/*)
  foreach(file ${laid})
    configure_file(${here}/${overlay}/${file} ${scenario_content}/${file} COPYONLY)
  endforeach()
endif()
