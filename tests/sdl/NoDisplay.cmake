# Runs the game where it can open no display: with a video driver that does
# not exist, with no desktop session at all, and with a display that does not
# answer (SDL then falls back on a driver that shows nothing), also where the
# Wayland client library would print its own complaint first. That display
# is reached over TCP, where no local X server listens, so a test display
# running on this machine cannot answer it. Each time the game must exit
# with 1 after one line that names the cause.
include(${CMAKE_CURRENT_LIST_DIR}/OneLineExit.cmake)
set(empty ${CMAKE_CURRENT_BINARY_DIR}/no-display-runtime)
file(MAKE_DIRECTORY ${empty})
set(data XDG_DATA_HOME=${empty})
expect_one_line_exit("XDG_RUNTIME_DIR=${empty};${data};SDL_VIDEODRIVER=no-such-display" ""
                     "SDL_VIDEODRIVER=no-such-display names no video driver this SDL has (it has ")
expect_one_line_exit("XDG_RUNTIME_DIR=${empty};${data}" ""
                     "no display to open the game window on (neither DISPLAY nor WAYLAND_DISPLAY is set)")
expect_one_line_exit("XDG_RUNTIME_DIR=${empty};${data};DISPLAY=127.0.0.1:59" ""
                     "no display answers at DISPLAY=127.0.0.1:59 (x11 not available)")
expect_one_line_exit("--unset=XDG_RUNTIME_DIR;${data};DISPLAY=127.0.0.1:59" ""
                     "no display answers at DISPLAY=127.0.0.1:59 (x11 not available)")
