# Writes the houses and the landmarks' houses afresh from the town model and
# compares them byte for byte with the committed tables: a change of the model
# must come with the tables it gives (ninja -C build town_houses).
#   cmake -DGENERATOR=... -DWORK=... -DSOURCE=<source root> -DARGUMENTS="--landmarks;...;model files"
#         -P town_houses_committed.cmake
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(
  COMMAND ${GENERATOR} --houses ${WORK}/houses.tsv --landmark-houses ${WORK}/landmark-houses.tsv ${ARGUMENTS}
  RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "the houses generator failed")
endif()
foreach(pair "houses.tsv;data/town/houses.tsv" "landmark-houses.tsv;data/landmarks/landmark-houses.tsv")
  list(GET pair 0 written)
  list(GET pair 1 committed)
  file(SHA256 ${WORK}/${written} fresh)
  file(SHA256 ${SOURCE}/${committed} kept)
  if(NOT fresh STREQUAL kept)
    message(FATAL_ERROR "${committed} is not what the generator writes: run ninja -C <build> town_houses")
  endif()
endforeach()
message(STATUS "the committed houses are the generator's")
