# The data folder of a DXF intake session: a copy of the example data with the classification
# master of the registration dialog, and the DXF files of this folder.
#   DATA the example data folder, SRC this folder, OUT the session's own folder (made afresh).
file(REMOVE_RECURSE ${OUT})
file(COPY ${DATA}/ DESTINATION ${OUT})
file(COPY_FILE ${OUT}/AcmpCl01.mst ${OUT}/AcmpClas.mst)
file(GLOB dxfs ${SRC}/*.dxf)
file(COPY ${dxfs} DESTINATION ${OUT})
