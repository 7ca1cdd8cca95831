# The translation template: Qt's lupdate reads every text the program marks for translation
# in src/ and writes translations/skyquill.ts in the build folder (English source texts, no
# translations). The translations themselves are translations/skyquill_<language>.ts in the
# source tree; lrelease turns each into skyquill_<language>.qm in translations/ of the program
# folder, where the program looks for it, and they install into the data folder. After a
# change of the program's texts, `cmake --build build --target translations_update` brings
# every .ts of the source tree up to date (translations kept, texts gone from the program
# dropped), ready for Qt Linguist. lupdate and lrelease come with the qt6-l10n-tools package
# (scripts/packages.txt); CI's build needs them, a developer's build without them only warns.
if("$ENV{CI}" STREQUAL "true")
  set(SKYQUILL_TRANSLATION_TOOLS_REQUIRED REQUIRED)
endif()
find_program(SKYQUILL_LUPDATE lupdate
  HINTS "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS}" "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_LIBEXECS}"
        /usr/lib/qt6/bin /usr/lib/qt6/libexec
  NO_DEFAULT_PATH ${SKYQUILL_TRANSLATION_TOOLS_REQUIRED})
find_program(SKYQUILL_LRELEASE lrelease
  HINTS "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS}" "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_LIBEXECS}"
        /usr/lib/qt6/bin /usr/lib/qt6/libexec
  NO_DEFAULT_PATH ${SKYQUILL_TRANSLATION_TOOLS_REQUIRED})

# The languages whose every text is translated; the tests check each of them whole (every
# text of the template there and translated, the access keys of every window). A language
# joins the list when its translator has finished it.
set(SKYQUILL_FINISHED_LANGUAGES de fr es)

set(SKYQUILL_TRANSLATIONS_DIR ${CMAKE_BINARY_DIR}/translations)
set(SKYQUILL_TRANSLATION_TEMPLATE ${SKYQUILL_TRANSLATIONS_DIR}/skyquill.ts)

file(GLOB SKYQUILL_TRANSLATION_SOURCES CONFIGURE_DEPENDS
     ${CMAKE_SOURCE_DIR}/translations/skyquill_*.ts)
foreach(language ${SKYQUILL_FINISHED_LANGUAGES})
  if(NOT EXISTS ${CMAKE_SOURCE_DIR}/translations/skyquill_${language}.ts)
    message(FATAL_ERROR "translations/skyquill_${language}.ts is missing")
  endif()
endforeach()

if(NOT SKYQUILL_LRELEASE)
  message(WARNING "Qt 6 lrelease was not found (package qt6-l10n-tools): "
                  "the program is built in English only")
else()
  set(SKYQUILL_PROGRAM_TRANSLATIONS_DIR ${SKYQUILL_PROGRAM_DIR}/translations)
  set(SKYQUILL_TRANSLATION_FILES)
  foreach(ts ${SKYQUILL_TRANSLATION_SOURCES})
    get_filename_component(name ${ts} NAME_WE)
    set(qm ${SKYQUILL_PROGRAM_TRANSLATIONS_DIR}/${name}.qm)
    add_custom_command(OUTPUT ${qm}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${SKYQUILL_PROGRAM_TRANSLATIONS_DIR}
      COMMAND ${SKYQUILL_LRELEASE} -silent ${ts} -qm ${qm}
      DEPENDS ${ts}
      COMMENT "Making ${name}.qm")
    list(APPEND SKYQUILL_TRANSLATION_FILES ${qm})
  endforeach()
  add_custom_target(program_translations ALL DEPENDS ${SKYQUILL_TRANSLATION_FILES})
  add_dependencies(skyquill program_translations)
  install(FILES ${SKYQUILL_TRANSLATION_FILES}
          DESTINATION ${CMAKE_INSTALL_DATADIR}/skyquill/translations)
endif()

if(NOT SKYQUILL_LUPDATE)
  message(WARNING "Qt 6 lupdate was not found (package qt6-l10n-tools): "
                  "the translation template is not made")
  return()
endif()

file(GLOB_RECURSE SKYQUILL_TRANSLATED_SOURCES CONFIGURE_DEPENDS
     ${CMAKE_SOURCE_DIR}/src/*.cpp ${CMAKE_SOURCE_DIR}/src/*.h)
# The template is made anew each time, so texts no longer in the program leave it.
add_custom_command(OUTPUT ${SKYQUILL_TRANSLATION_TEMPLATE}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${SKYQUILL_TRANSLATIONS_DIR}
  COMMAND ${CMAKE_COMMAND} -E rm -f ${SKYQUILL_TRANSLATION_TEMPLATE}
  COMMAND ${SKYQUILL_LUPDATE} -silent -no-obsolete -locations relative -source-language en
          -extensions cpp,h ${CMAKE_SOURCE_DIR}/src -ts ${SKYQUILL_TRANSLATION_TEMPLATE}
  DEPENDS ${SKYQUILL_TRANSLATED_SOURCES}
  COMMENT "Making the translation template")
add_custom_target(translation_template ALL DEPENDS ${SKYQUILL_TRANSLATION_TEMPLATE})

install(FILES ${SKYQUILL_TRANSLATION_TEMPLATE}
        DESTINATION ${CMAKE_INSTALL_DATADIR}/skyquill/translations)

# For translators: every translations/skyquill_*.ts brought up to date with the program's
# texts, with the same options as the template.
if(SKYQUILL_TRANSLATION_SOURCES)
  add_custom_target(translations_update
    COMMAND ${SKYQUILL_LUPDATE} -no-obsolete -locations relative -source-language en
            -extensions cpp,h ${CMAKE_SOURCE_DIR}/src -ts ${SKYQUILL_TRANSLATION_SOURCES}
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
    COMMENT "Bringing the translations of translations/ up to date with the program's texts"
    VERBATIM)
endif()
