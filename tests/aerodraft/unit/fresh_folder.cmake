# An empty folder for a session's data: -DDIR=<folder>, and the folders below it that a session
# chooses (-DSUBDIRS="a/b;c").
file(REMOVE_RECURSE "${DIR}")
file(MAKE_DIRECTORY "${DIR}")
foreach(sub ${SUBDIRS})
  file(MAKE_DIRECTORY "${DIR}/${sub}")
endforeach()
