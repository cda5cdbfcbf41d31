# Mirrors the face model that scripts/setup fetched (SRC) into the build's share folder (DST), where
# the programs look for it. Without both files in SRC the copy is removed too, so a build never runs
# on a model the repository no longer has.
set(_files face_recognition_model-weights_manifest.json face_recognition_model.bin)
set(_have TRUE)
foreach(f ${_files})
  if(NOT EXISTS "${SRC}/${f}")
    set(_have FALSE)
  endif()
endforeach()
foreach(f ${_files})
  if(_have)
    file(COPY_FILE "${SRC}/${f}" "${DST}/${f}" ONLY_IF_DIFFERENT)
  else()
    file(REMOVE "${DST}/${f}")
  endif()
endforeach()
