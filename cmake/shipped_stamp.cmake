cmake_minimum_required(VERSION 3.25)
# Writes the stamp of the shipped files: one line, a hash over the names and contents of the
# files of assets/ that are installed into share/skyquill (the pictures are built into the
# program). The installed command compares it with the stamp it left in the user's program
# folder, so that a start with nothing new compares no files. The file is rewritten only when
# the stamp changes.
# Called with -DASSETS_DIR=... -DOUTPUT=...
file(GLOB_RECURSE asset_files RELATIVE ${ASSETS_DIR} ${ASSETS_DIR}/*)
list(SORT asset_files)
set(listing "")
foreach(relative ${asset_files})
  if(relative MATCHES "^pictures/" OR relative STREQUAL "LICENSES.md")
    continue()
  endif()
  file(SHA256 ${ASSETS_DIR}/${relative} hash)
  string(APPEND listing "${relative} ${hash}\n")
endforeach()
string(SHA256 stamp "${listing}")
file(WRITE ${OUTPUT}.new "${stamp}\n")
file(COPY_FILE ${OUTPUT}.new ${OUTPUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUTPUT}.new)
