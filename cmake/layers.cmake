# The program is built as one static library per source folder, stacked in a fixed order:
#
#   ui -> records -> games -> print -> activity -> sound -> widgets -> core
#
# A folder may include only its own headers and those of the folders below it. Each library
# sees the sources through an include root of its own that holds links to exactly those
# folders, so an include that runs upwards is not found and the build stops there.
#
# What needs the large system libraries (sound, printing) is left out of its folder's library
# and built as a module that the program loads on first use: cmake/modules.cmake.

set(SKYQUILL_LAYERS ui records games print activity sound widgets core)

# The Qt modules and libraries a folder needs beyond what the folders below it bring.
set(SKYQUILL_LAYER_LIBS_core Qt6::Gui Qt6::Svg Qt6::Network)
set(SKYQUILL_LAYER_LIBS_widgets Qt6::Widgets)
set(SKYQUILL_LAYER_LIBS_sound)
set(SKYQUILL_LAYER_LIBS_activity)
set(SKYQUILL_LAYER_LIBS_print)
set(SKYQUILL_LAYER_LIBS_games)
set(SKYQUILL_LAYER_LIBS_records)
set(SKYQUILL_LAYER_LIBS_ui)

function(skyquill_add_layers)
  list(LENGTH SKYQUILL_LAYERS layer_count)
  math(EXPR last "${layer_count} - 1")
  # From the bottom up, so that each library can link the one below it.
  foreach(position RANGE ${last} 0 -1)
    list(GET SKYQUILL_LAYERS ${position} layer)
    set(include_root ${CMAKE_BINARY_DIR}/layer_includes/${layer})
    file(MAKE_DIRECTORY ${include_root})
    foreach(visible RANGE ${position} ${last})
      list(GET SKYQUILL_LAYERS ${visible} visible_layer)
      if(NOT EXISTS ${include_root}/${visible_layer})
        file(CREATE_LINK ${CMAKE_SOURCE_DIR}/src/${visible_layer}
             ${include_root}/${visible_layer} SYMBOLIC)
      endif()
    endforeach()

    file(GLOB layer_sources CONFIGURE_DEPENDS
         ${CMAKE_SOURCE_DIR}/src/${layer}/*.cpp ${CMAKE_SOURCE_DIR}/src/${layer}/*.h)
    skyquill_module_sources(${layer} module_sources)
    if(module_sources)
      list(REMOVE_ITEM layer_sources ${module_sources})
    endif()
    set(target skyquill_${layer})
    add_library(${target} STATIC ${layer_sources} ${SKYQUILL_LAYER_EXTRA_${layer}})
    target_include_directories(${target} PRIVATE ${include_root})
    target_compile_options(${target} PRIVATE -Wall -Wextra)
    target_link_libraries(${target} PUBLIC ${SKYQUILL_LAYER_LIBS_${layer}})
    skyquill_precompile_layer(${target} ${layer})
    if(position LESS last)
      math(EXPR below_position "${position} + 1")
      list(GET SKYQUILL_LAYERS ${below_position} below)
      target_link_libraries(${target} PUBLIC skyquill_${below})
    endif()
    # A folder without sources yet still builds, so that the stack stays whole.
    if(NOT layer_sources)
      target_sources(${target} PRIVATE ${CMAKE_SOURCE_DIR}/cmake/empty_layer.cpp)
    endif()
  endforeach()
endfunction()
