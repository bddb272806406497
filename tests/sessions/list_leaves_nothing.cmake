# `hostsim --list-commands` starts every command of the plug-ins to see whether it runs; a command
# may write below its data folder (the unit library of "unit"), so the listing must leave the
# folder it was started from as empty as it found it.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(COMMAND ${HOSTSIM} --list-commands aerodraft WORKING_DIRECTORY ${WORK} RESULT_VARIABLE rc
                OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT out MATCHES "aerodraft: [0-9]+ commands")
  message(FATAL_ERROR "hostsim --list-commands failed (${rc}): ${out}${err}")
endif()
file(GLOB_RECURSE left LIST_DIRECTORIES true ${WORK}/*)
file(REMOVE_RECURSE ${WORK})
if(left)
  message(FATAL_ERROR "the listing left files behind: ${left}")
endif()
