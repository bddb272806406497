# Runs hostsim on a session and checks its exit status, its error output and the JSON it wrote.
#   HOSTSIM, SESSION, WORKDIR; optional JSON (file), EXPECT_FAIL, EXPECT_MESSAGE (regular
#   expression on the error output), CHECKS (list of "member.index.member=value" on the JSON;
#   the value <absent>: no such member),
#   ARGS (more options for hostsim), STDIN (a file hostsim reads as its standard input).
set(args ${ARGS})
if(DEFINED JSON)
  list(APPEND args --json ${JSON})
endif()
set(input)
if(DEFINED STDIN)
  set(input INPUT_FILE ${STDIN})
endif()
execute_process(COMMAND ${HOSTSIM} ${args} ${SESSION} ${input}
                WORKING_DIRECTORY ${WORKDIR}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
# A sanitizer report fails the test whatever the exit status, also in a session that is
# expected to fail (the report's own exit would pass for the expected failure).
if("${out}${err}" MATCHES "(ERROR: AddressSanitizer|ERROR: LeakSanitizer|runtime error:|UndefinedBehaviorSanitizer|AddressSanitizer:DEADLYSIGNAL)")
  message(FATAL_ERROR "hostsim's output holds a sanitizer report:\n${err}")
endif()
if(EXPECT_FAIL)
  if(rc EQUAL 0)
    message(FATAL_ERROR "hostsim passed, a failure was expected\n${err}")
  endif()
elseif(NOT rc EQUAL 0)
  message(FATAL_ERROR "hostsim failed (${rc}):\n${err}")
endif()
if(DEFINED EXPECT_MESSAGE AND NOT err MATCHES "${EXPECT_MESSAGE}")
  message(FATAL_ERROR "error output does not match \"${EXPECT_MESSAGE}\":\n${err}")
endif()
if(DEFINED CHECKS)
  file(READ ${JSON} json)
  foreach(check IN LISTS CHECKS)
    string(REGEX MATCH "^([^=]+)=(.*)$" _ "${check}")
    set(path "${CMAKE_MATCH_1}")
    set(want "${CMAKE_MATCH_2}")
    string(REPLACE "." ";" path "${path}")
    string(JSON got ERROR_VARIABLE jerr GET "${json}" ${path})
    if(want STREQUAL "<absent>")
      # The member (the last word of the path) must not be there at all.
      if(NOT jerr)
        message(FATAL_ERROR "${check}: found \"${got}\"")
      endif()
      continue()
    endif()
    if(jerr)
      message(FATAL_ERROR "${check}: ${jerr}")
    endif()
    if(NOT got STREQUAL want)
      message(FATAL_ERROR "${check}: found \"${got}\"")
    endif()
  endforeach()
endif()
