# Passes when the two JSON files (A and B) of a session hold the same figures.
file(READ ${A} a)
file(READ ${B} b)
string(JSON fa GET "${a}" figures)
string(JSON fb GET "${b}" figures)
if(NOT fa STREQUAL fb)
  message(FATAL_ERROR "the figures of ${A} and ${B} differ")
endif()
