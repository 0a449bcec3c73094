# Runs the game where it can open no display: with a video driver that does
# not exist, with no desktop session at all, and with a display that does not
# answer (SDL then falls back on a driver that shows nothing). That one is
# reached over TCP, where no local X server listens, so a test display
# running on this machine cannot answer it. Each time the game must exit
# with 1 after one line that says so.
set(empty ${CMAKE_CURRENT_BINARY_DIR}/no-display-runtime)
file(MAKE_DIRECTORY ${empty})
foreach(how "SDL_VIDEODRIVER=no-such-display" "--unset=DISPLAY" "DISPLAY=127.0.0.1:59")
  execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=SDL_VIDEODRIVER --unset=DISPLAY --unset=WAYLAND_DISPLAY
                          ${how} XDG_RUNTIME_DIR=${empty} SDL_AUDIODRIVER=dummy ${GAME}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
  if(NOT rc EQUAL 1)
    message(FATAL_ERROR "${how}: exit ${rc}, not 1\nstdout: ${out}\nstderr: ${err}")
  endif()
  string(STRIP "${out}${err}" said)
  string(FIND "${said}" "\n" newline)
  if(NOT newline EQUAL -1 OR NOT said MATCHES "display")
    message(FATAL_ERROR "${how}: expected one line about the display, got:\n${said}")
  endif()
  message(STATUS "${how}: ${said}")
endforeach()
