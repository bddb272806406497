# An empty folder for a session's data: -DDIR=<folder>.
file(REMOVE_RECURSE "${DIR}")
file(MAKE_DIRECTORY "${DIR}")
