# What needs the large system libraries is left out of the program's own link and built as
# modules beside it, which the program loads on first use (src/core/program_module.h):
#
#   skyquill-sound.so  the sound engine (src/audio/sound_engine.h): Qt Multimedia,
#                      libsndfile, FluidSynth; loaded at the first sound
#   skyquill-print.so  the system's printer (src/printer/system_printer_loader.h): Qt Print
#                      Support; loaded at the first printout or printer set-up
#   skyquill-chart.so  the progress window's chart (src/records/progress_chart_loader.h): Qt
#                      Charts with the OpenGL widgets it brings; loaded at the first chart
#
# Each module's code stays in its folder, under that folder's include rules, but out of the
# folder's library: it is an object library of its own, skyquill_<folder>_module_code,
# linked whole into the module and into the test programs of the folders that see it and the
# benchmarks (which thus use the real devices without loading anything). The executable exports nothing, so a module cannot
# call back into it: it carries its own copies of the few helpers of the folders that its
# code calls (SKYQUILL_MODULE_HELPERS_<folder>). All its symbols are hidden but its entry,
# and a symbol it misses stops its link.

set(SKYQUILL_MODULE_FOLDERS audio printer records)
# The file each module is loaded from (src/audio/sound_engine_loader.cpp,
# src/printer/system_printer_loader.cpp, src/records/progress_chart_loader.cpp).
set(SKYQUILL_MODULE_NAME_audio sound)
set(SKYQUILL_MODULE_NAME_printer print)
set(SKYQUILL_MODULE_NAME_records chart)

set(SKYQUILL_MODULE_SOURCES_audio
  fluid_tune_renderer.cpp fluid_tune_renderer.h midi_playback.cpp midi_playback.h
  pcm_output.cpp pcm_output.h pcm_stream.cpp pcm_stream.h sound_playback.h
  system_sound_engine.cpp system_sound_engine.h wave_capture.cpp wave_capture.h
  wave_file_reader.cpp wave_file_reader.h wave_file_writer.cpp wave_file_writer.h
  wave_playback.cpp wave_playback.h)
set(SKYQUILL_MODULE_HELPERS_audio
  core/file_errors.cpp core/free_memory.cpp core/regular_file.cpp audio/midi_duration.cpp
  audio/sound_log.cpp)
set(SKYQUILL_MODULE_LIBS_audio Qt6::Multimedia PkgConfig::FLUIDSYNTH PkgConfig::SNDFILE)
set(SKYQUILL_MODULE_PRECOMPILED_audio audio)

set(SKYQUILL_MODULE_SOURCES_printer qt_printer.cpp qt_printer.h qt_printer_entry.cpp)
set(SKYQUILL_MODULE_HELPERS_printer
  core/font_map.cpp core/twips.cpp printer/print_log.cpp printer/printer.cpp)
set(SKYQUILL_MODULE_LIBS_printer Qt6::PrintSupport Qt6::Widgets)
set(SKYQUILL_MODULE_PRECOMPILED_printer widgets)

# The chart draws plain values (records/progress_chart_data.h) and calls nothing of the
# program, so it needs no helpers.
set(SKYQUILL_MODULE_SOURCES_records
  progress_chart.cpp progress_chart.h progress_chart_entry.cpp)
set(SKYQUILL_MODULE_HELPERS_records)
set(SKYQUILL_MODULE_LIBS_records Qt6::Charts Qt6::Widgets)
set(SKYQUILL_MODULE_PRECOMPILED_records widgets)

# The module code of a folder, as full paths, for the folder's library to leave out.
function(skyquill_module_sources folder out)
  set(paths)
  foreach(source ${SKYQUILL_MODULE_SOURCES_${folder}})
    list(APPEND paths ${CMAKE_SOURCE_DIR}/src/${folder}/${source})
  endforeach()
  set(${out} ${paths} PARENT_SCOPE)
endfunction()

# After the folders' libraries: the object libraries and the modules, laid in the program
# folder beside the executable.
function(skyquill_add_modules)
  foreach(folder ${SKYQUILL_MODULE_FOLDERS})
    skyquill_module_sources(${folder} sources)
    set(code skyquill_${folder}_module_code)
    add_library(${code} OBJECT ${sources})
    target_include_directories(${code} PRIVATE ${CMAKE_BINARY_DIR}/layer_includes/${folder})
    target_compile_options(${code} PRIVATE -Wall -Wextra)
    target_compile_definitions(${code} PRIVATE ${SKYQUILL_STRICT_TEXT})
    target_link_libraries(${code} PUBLIC ${SKYQUILL_MODULE_LIBS_${folder}})
    set_target_properties(${code} PROPERTIES POSITION_INDEPENDENT_CODE ON
      CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
    skyquill_precompile_layer(${code} ${SKYQUILL_MODULE_PRECOMPILED_${folder}})

    set(helpers)
    foreach(helper ${SKYQUILL_MODULE_HELPERS_${folder}})
      list(APPEND helpers ${CMAKE_SOURCE_DIR}/src/${helper})
    endforeach()
    # A module without helpers still needs a source of its own to be a target.
    if(NOT helpers)
      set(helpers ${CMAKE_SOURCE_DIR}/cmake/empty_layer.cpp)
    endif()
    set(module skyquill_${folder}_module)
    add_library(${module} MODULE ${helpers})
    target_include_directories(${module} PRIVATE ${CMAKE_BINARY_DIR}/layer_includes/${folder})
    target_compile_options(${module} PRIVATE -Wall -Wextra)
    target_compile_definitions(${module} PRIVATE ${SKYQUILL_STRICT_TEXT})
    target_link_libraries(${module} PRIVATE ${code})
    target_link_options(${module} PRIVATE -Wl,--no-undefined)
    set_target_properties(${module} PROPERTIES PREFIX ""
      OUTPUT_NAME skyquill-${SKYQUILL_MODULE_NAME_${folder}}
      CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON
      LIBRARY_OUTPUT_DIRECTORY ${SKYQUILL_PROGRAM_DIR})
  endforeach()
endfunction()

# The module code, linked whole into a test program or benchmark: of every module, or of
# those of the given folders.
function(skyquill_link_module_code target)
  set(folders ${ARGN})
  if(NOT folders)
    set(folders ${SKYQUILL_MODULE_FOLDERS})
  endif()
  foreach(folder ${folders})
    if(folder IN_LIST SKYQUILL_MODULE_FOLDERS)
      target_link_libraries(${target} PRIVATE skyquill_${folder}_module_code)
    endif()
  endforeach()
endfunction()
