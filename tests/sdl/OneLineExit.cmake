# Runs the game (GAME) in the given environment, after the given command
# (both lists, either empty), and fails unless it exits with 1 after one
# line that begins "orvanta: " and then `expected`.
function(expect_one_line_exit environment before expected)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=SDL_VIDEODRIVER --unset=DISPLAY --unset=WAYLAND_DISPLAY
                          ${environment} SDL_AUDIODRIVER=dummy ${before} ${GAME}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
  if(NOT rc EQUAL 1)
    message(FATAL_ERROR "${environment}: exit ${rc}, not 1\nstdout: ${out}\nstderr: ${err}")
  endif()
  string(STRIP "${out}${err}" said)
  string(FIND "${said}" "\n" newline)
  string(FIND "${said}" "orvanta: ${expected}" found)
  if(NOT newline EQUAL -1 OR NOT found EQUAL 0)
    message(FATAL_ERROR "${environment}: expected one line \"orvanta: ${expected}...\", got:\n${said}")
  endif()
  message(STATUS "${said}")
endfunction()
