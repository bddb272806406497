# Runs the point placement session with its picture, then checks that the grille's box (700 x
# 400 at (1000, 3000), turned toward +y) is drawn as its plan box with the 600 x 300 grille
# inside it (the picture's sheet starts 200 to the right, y turned up).
execute_process(COMMAND ${HOSTSIM} --data ${DATA} --svg ${WORKDIR}/out/outlets.svg ${SESSION}
                WORKING_DIRECTORY ${WORKDIR} RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "hostsim failed (${rc}):\n${err}")
endif()
file(READ ${WORKDIR}/out/outlets.svg svg)
foreach(want "polygon points=\"1400.00,-2650.00 1400.00,-3350.00 1000.00,-3350.00 1000.00,-2650.00\""
             "polygon points=\"1350.00,-2700.00 1350.00,-3300.00 1050.00,-3300.00 1050.00,-2700.00\"")
  string(FIND "${svg}" "${want}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the picture lacks ${want}:\n${svg}")
  endif()
endforeach()
