# Compares the figures of two drawings written as JSON (BEFORE and AFTER): the test fails when
# they differ in anything.
file(READ ${BEFORE} before)
file(READ ${AFTER} after)
string(JSON a GET "${before}" figures)
string(JSON b GET "${after}" figures)
if(NOT a STREQUAL b)
  message(FATAL_ERROR "the figures changed:\nbefore: ${a}\nafter: ${b}")
endif()
string(JSON n LENGTH "${a}")
if(n EQUAL 0)
  message(FATAL_ERROR "no figures to compare")
endif()
