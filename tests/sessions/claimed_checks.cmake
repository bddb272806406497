cmake_minimum_required(VERSION 3.25)
# Fails for a checks file (*.checks under ROOT's tests and examples folders) that no session
# test reads: CLAIMED lists, one a line, the checks files the session tests look for.
file(STRINGS ${CLAIMED} claimed)
file(GLOB_RECURSE found ${ROOT}/tests/*.checks ${ROOT}/examples/*.checks)
set(stray)
foreach(f IN LISTS found)
  if(NOT f IN_LIST claimed)
    string(APPEND stray "\n  ${f}")
  endif()
endforeach()
if(stray)
  message(FATAL_ERROR "checks files that no session test reads (a session test NAME reads NAME.checks "
                      "beside its session file):${stray}")
endif()
