# The data folder of a registration session: a copy of the example data, with its
# classification master also as the master of classification ① ("AcmpClas.mst").
#   DATA the example data folder, OUT the session's own folder (made afresh).
file(REMOVE_RECURSE ${OUT})
file(COPY ${DATA}/ DESTINATION ${OUT})
file(COPY_FILE ${OUT}/AcmpCl01.mst ${OUT}/AcmpClas.mst)
