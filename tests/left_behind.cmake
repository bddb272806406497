# Runs PROGRAM with ARGS (a list) in a fresh folder DIR and checks what it leaves there: it must
# end with status 0 and leave no file or folder whose name (relative to DIR) does not match KEEP
# (a regular expression; none given: nothing may be left). A generator run as a test discovery
# runs a program ("--gtest_list_tests") leaves nothing; a session leaves only its own outputs.
file(REMOVE_RECURSE ${DIR})
file(MAKE_DIRECTORY ${DIR})
execute_process(COMMAND ${PROGRAM} ${ARGS} WORKING_DIRECTORY ${DIR} RESULT_VARIABLE rc
                OUTPUT_VARIABLE out ERROR_VARIABLE err)
file(GLOB_RECURSE found LIST_DIRECTORIES true RELATIVE ${DIR} ${DIR}/*)
set(left "")
foreach(f ${found})
  if(NOT DEFINED KEEP OR NOT f MATCHES "${KEEP}")
    list(APPEND left "${f}")
  endif()
endforeach()
file(REMOVE_RECURSE ${DIR})
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} ${ARGS} ended with ${rc}: ${err}")
endif()
if(left)
  message(FATAL_ERROR "${PROGRAM} ${ARGS} left in the folder it was started in: ${left}")
endif()
