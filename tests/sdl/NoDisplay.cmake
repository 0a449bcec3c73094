# Runs the game where it can open no display, once with a video driver that
# does not exist and once with no display at all (SDL would fall back on a
# driver that shows nothing): it must exit with 1 after one line saying so.
set(empty ${CMAKE_CURRENT_BINARY_DIR}/no-display-runtime)
file(MAKE_DIRECTORY ${empty})
foreach(how "SDL_VIDEODRIVER=no-such-display" "--unset=SDL_VIDEODRIVER")
  execute_process(COMMAND ${CMAKE_COMMAND} -E env ${how} --unset=DISPLAY --unset=WAYLAND_DISPLAY
                          XDG_RUNTIME_DIR=${empty} SDL_AUDIODRIVER=dummy ${GAME}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
  if(NOT rc EQUAL 1)
    message(FATAL_ERROR "${how}: exit ${rc}, not 1\nstdout: ${out}\nstderr: ${err}")
  endif()
  string(STRIP "${out}${err}" said)
  string(FIND "${said}" "\n" newline)
  if(NOT newline EQUAL -1 OR NOT said MATCHES "display")
    message(FATAL_ERROR "${how}: expected one line about the display, got:\n${said}")
  endif()
endforeach()
