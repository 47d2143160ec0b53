# Runs a race scenario: its players' scripts at the same time, through the race runner.
string(REPLACE "|" ";" scripts "${SCRIPTS}")
include(${CMAKE_CURRENT_LIST_DIR}/scenario_content.cmake)
if(NOT scenario_content)
  set(scenario_content "-")
endif()
execute_process(COMMAND ${RUNNER} ${GAME} ${ROOM} ${DATA} ${scenario_content} ${scripts}
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "race ${SCRIPTS} failed (${result}):\n${output}")
endif()
