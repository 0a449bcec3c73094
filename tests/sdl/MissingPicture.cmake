# Runs the game on a copy of its folders with one unit picture deleted, then
# with one spoilt: each time it must stop during start-up, on its own, with
# exit status 1 after one line naming the file (beside the line that says
# which renderer draws), not later when the picture is first shown (a unit
# of that kind appearing turns into the battle).
set(work ${CMAKE_CURRENT_BINARY_DIR}/missing-picture)
set(picture UnitAnims/Robots/3/Robot3.svg)
foreach(how deleted spoilt)
  file(REMOVE_RECURSE ${work})
  file(COPY ${PICTURES}/ DESTINATION ${work}/pictures)
  file(COPY ${BUILT}/ DESTINATION ${work}/built)
  if(how STREQUAL deleted)
    file(REMOVE ${work}/pictures/${picture})
  else()
    file(WRITE ${work}/pictures/${picture} "this is no picture")
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} -E env HOME=${work}/home XDG_DATA_HOME=${work}/home/data
                          SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
                          ORVANTA_ASSETS=${work}/pictures:${work}/built ${GAME}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 30)
  string(REGEX REPLACE "(^|\n)renderer: [^\n]*" "" said "${out}${err}")
  string(STRIP "${said}" said)
  if(NOT rc EQUAL 1)
    message(FATAL_ERROR "${how}: exit ${rc}, not 1\n${said}")
  endif()
  string(FIND "${said}" "\n" newline)
  string(FIND "${said}" "Robot3.svg" named)
  if(NOT newline EQUAL -1 OR named EQUAL -1)
    message(FATAL_ERROR "${how}: expected one line naming ${picture}, got:\n${said}")
  endif()
  message(STATUS "${how}: ${said}")
endforeach()
file(REMOVE_RECURSE ${work})
