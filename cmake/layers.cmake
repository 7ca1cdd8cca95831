# The program is built as one static library per source folder. Each folder's CMakeLists.txt
# declares its library with skyquill_layer(): the folders it stands on and the Qt modules and
# libraries it needs itself. The folders form floors without circles:
#
#   ui -> records, games;  records -> print;  print -> activity, printer;  games -> activity
#   activity -> sound;  sound -> audio, widgets;  audio, widgets, printer -> core
#
# A folder may include only its own headers and those of the folders below it (those it stands
# on, and theirs). Each library sees the sources through an include root of its own that holds
# links to exactly those folders, so an include that runs upwards, or sideways to a folder of
# the same floor, is not found and the build stops there.
#
# What needs the large system libraries (the audio engine's players and recorder, the system's
# printer) is left out of its folder's library and built as a module that the program loads
# on first use: cmake/modules.cmake.

set_property(GLOBAL PROPERTY SKYQUILL_LAYERS)

# skyquill_layer(<folder> [ABOVE <folder>...] [LIBRARIES <target>...]
#                [PRECOMPILED core|audio|widgets])
# Called from src/<folder>/CMakeLists.txt; the folders it stands on are declared first.
function(skyquill_layer layer)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "PRECOMPILED" "ABOVE;LIBRARIES")
  if(NOT arg_PRECOMPILED)
    set(arg_PRECOMPILED widgets)
  endif()

  # What the folder may see: itself and everything the folders below it see.
  set(visible ${layer})
  foreach(below ${arg_ABOVE})
    get_property(below_visible GLOBAL PROPERTY SKYQUILL_VISIBLE_${below})
    if(NOT below_visible)
      message(FATAL_ERROR "src/${layer} stands on src/${below}, which is not declared yet: "
                          "add the folders from the bottom up")
    endif()
    list(APPEND visible ${below_visible})
  endforeach()
  list(REMOVE_DUPLICATES visible)
  set_property(GLOBAL PROPERTY SKYQUILL_VISIBLE_${layer} ${visible})
  set_property(GLOBAL PROPERTY SKYQUILL_PRECOMPILED_${layer} ${arg_PRECOMPILED})
  set_property(GLOBAL APPEND PROPERTY SKYQUILL_LAYERS ${layer})

  set(include_root ${CMAKE_BINARY_DIR}/layer_includes/${layer})
  file(MAKE_DIRECTORY ${include_root})
  # A root made by an earlier plan may hold links the folder no longer sees.
  file(GLOB old_links RELATIVE ${include_root} ${include_root}/*)
  foreach(old_link ${old_links})
    if(NOT old_link IN_LIST visible)
      file(REMOVE ${include_root}/${old_link})
    endif()
  endforeach()
  foreach(visible_layer ${visible})
    if(NOT EXISTS ${include_root}/${visible_layer})
      file(CREATE_LINK ${CMAKE_SOURCE_DIR}/src/${visible_layer}
           ${include_root}/${visible_layer} SYMBOLIC)
    endif()
  endforeach()

  file(GLOB layer_sources CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  skyquill_module_sources(${layer} module_sources)
  if(module_sources)
    list(REMOVE_ITEM layer_sources ${module_sources})
  endif()
  # A folder without sources yet still builds, so that the floors stay whole.
  if(NOT layer_sources)
    set(layer_sources ${CMAKE_SOURCE_DIR}/cmake/empty_layer.cpp)
  endif()
  set(target skyquill_${layer})
  add_library(${target} STATIC ${layer_sources})
  target_include_directories(${target} PRIVATE ${include_root})
  target_compile_options(${target} PRIVATE -Wall -Wextra)
  target_compile_definitions(${target} PRIVATE ${SKYQUILL_STRICT_TEXT})
  target_link_libraries(${target} PUBLIC ${arg_LIBRARIES})
  foreach(below ${arg_ABOVE})
    target_link_libraries(${target} PUBLIC skyquill_${below})
  endforeach()
  skyquill_precompile_layer(${target} ${arg_PRECOMPILED})
endfunction()

# The include root of a folder, for the test programs of its tests/ folder.
function(skyquill_layer_include_root layer out)
  set(${out} ${CMAKE_BINARY_DIR}/layer_includes/${layer} PARENT_SCOPE)
endfunction()
