# Installs the build into a scratch prefix and runs the installed hostsim there: it must find the
# host libraries and the plug-ins beside it, with no help from the build tree.
#   BUILD_DIR, PREFIX
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
                RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${rc}):\n${err}")
endif()
foreach(f bin/hostsim bin/patchgate lib/libhost.so lib/libplatform.so lib/libaerolith.so lib/aerolith.commands
          lib/libaerodraft.so lib/libhydrodraft.so lib/libbimport.so lib/libbimequip.so
          share/aerosuite/examples/demo.session share/aerosuite/examples/data/README.txt
          share/aerosuite/examples/data/Bzi_kmt/TEIJAKMS.KMT share/aerosuite/examples/data/Bzi_kmt/KANSHUMS.KMT
          share/aerosuite/examples/data/SUBSET/ASS0000001.MDB)
  if(NOT EXISTS ${PREFIX}/${f})
    message(FATAL_ERROR "not installed: ${f}")
  endif()
endforeach()
execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=HS_LIB_DIR --unset=LD_LIBRARY_PATH
                        ${PREFIX}/bin/hostsim --list-commands aerolith aerodraft hydrodraft
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT out MATCHES "aerolith: 63 commands" OR NOT out MATCHES "aerodraft: 9 commands"
   OR NOT out MATCHES "hydrodraft: 9 commands")
  message(FATAL_ERROR "the installed hostsim does not find its plug-ins (${rc}):\n${out}\n${err}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=HS_LIB_DIR --unset=LD_LIBRARY_PATH
                        ${PREFIX}/bin/hostsim --data ${PREFIX}/share/aerosuite/examples/data
                        ${PREFIX}/share/aerosuite/examples/demo.session
                WORKING_DIRECTORY ${PREFIX}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the installed hostsim does not run the demo (${rc}):\n${err}")
endif()
file(REMOVE_RECURSE ${PREFIX})
