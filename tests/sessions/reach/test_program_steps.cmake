# The sessions a test program runs are counted in the reached steps: run with HS_REACHED_STEPS
# set (as ctest runs it), the program writes the steps its sessions reached into that folder,
# and `hostsim --list-commands --reached` names them as reached.
#   PROGRAM (a test program), FILTER (its test), HOSTSIM, DIR (a scratch folder, emptied first),
#   COMMAND and STEP (a step the test's session reaches)
file(REMOVE_RECURSE ${DIR})
execute_process(COMMAND ${CMAKE_COMMAND} -E env HS_REACHED_STEPS=${DIR} ${PROGRAM} --gtest_filter=${FILTER}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the test program failed (${rc}):\n${out}\n${err}")
endif()
file(GLOB files ${DIR}/*.steps)
list(LENGTH files n)
if(NOT n EQUAL 1)
  message(FATAL_ERROR "expected one file of reached steps in ${DIR}, found ${n}")
endif()
file(READ ${files} text)
string(FIND "${text}" "${COMMAND} ${STEP}\n" at)
if(at EQUAL -1)
  message(FATAL_ERROR "the reached steps lack ${COMMAND} ${STEP}: \"${text}\"")
endif()
execute_process(COMMAND ${HOSTSIM} --list-commands --reached ${DIR} aerolith RESULT_VARIABLE rc OUTPUT_VARIABLE out)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "--list-commands failed (${rc})")
endif()
if(NOT out MATCHES "\n  ${COMMAND} +runs\n +steps reached: ([0-9 ]* )?${STEP}[; ]")
  message(FATAL_ERROR "the list does not name ${COMMAND} ${STEP} as reached:\n${out}")
endif()
# Without the folder the program writes nothing.
file(REMOVE_RECURSE ${DIR})
execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=HS_REACHED_STEPS ${PROGRAM} --gtest_filter=${FILTER}
                RESULT_VARIABLE rc OUTPUT_QUIET ERROR_QUIET)
if(EXISTS ${DIR})
  message(FATAL_ERROR "a run without HS_REACHED_STEPS wrote ${DIR}")
endif()
