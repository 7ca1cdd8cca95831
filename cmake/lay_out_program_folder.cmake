cmake_minimum_required(VERSION 3.25)
# Copies the shipped files of assets/ into the program folder. The settings file is the
# user's own once the program has run, so an existing one is never replaced by a build. The
# pictures/ folder is built into the program and is not copied.
# Called with -DASSETS_DIR=... -DPROGRAM_DIR=...
set(USER_DATA_FILES skyqil.set sq_wave.set sq_data.log)
file(GLOB_RECURSE asset_files RELATIVE ${ASSETS_DIR} ${ASSETS_DIR}/*)
foreach(relative ${asset_files})
  if(relative MATCHES "^pictures/")
    continue()
  endif()
  get_filename_component(name ${relative} NAME)
  set(target ${PROGRAM_DIR}/${relative})
  if(name IN_LIST USER_DATA_FILES AND EXISTS ${target})
    continue()
  endif()
  get_filename_component(target_dir ${target} DIRECTORY)
  file(MAKE_DIRECTORY ${target_dir})
  file(COPY_FILE ${ASSETS_DIR}/${relative} ${target} ONLY_IF_DIFFERENT)
endforeach()
