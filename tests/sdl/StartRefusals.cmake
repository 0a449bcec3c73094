# Runs the game where it must not start, before it opens a window: the
# assets folder it is pointed at is not there, its data folder is one other
# users may write in, another copy of the game holds that folder (the flock
# command holds its lock as a running game does). Each time the game must
# exit with 1 after one line that names the cause. There is no display: a
# game that went on past these would say that instead.
include(${CMAKE_CURRENT_LIST_DIR}/OneLineExit.cmake)
set(work ${CMAKE_CURRENT_BINARY_DIR}/start-refusals)
file(REMOVE_RECURSE ${work})
file(MAKE_DIRECTORY ${work}/own ${work}/shared/orvanta ${work}/running/orvanta)
file(CHMOD ${work}/shared/orvanta PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_WRITE
           GROUP_EXECUTE WORLD_READ WORLD_WRITE WORLD_EXECUTE)
file(CHMOD ${work}/running/orvanta PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
find_program(FLOCK flock REQUIRED)
expect_one_line_exit("XDG_DATA_HOME=${work}/own;ORVANTA_ASSETS=${work}/own:${work}/missing-assets" ""
                     "ORVANTA_ASSETS names ${work}/missing-assets, a folder that does not exist")
expect_one_line_exit("XDG_DATA_HOME=${work}/shared" ""
                     "other users may write in the data folder ${work}/shared/orvanta (mode 0777)")
expect_one_line_exit("XDG_DATA_HOME=${work}/running" "${FLOCK};--close;${work}/running/orvanta/orvanta.lock"
                     "the game is already running: another copy uses the data folder ${work}/running/orvanta")
