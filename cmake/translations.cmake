# The translation template: Qt's lupdate reads every text the program marks for translation
# in src/ and writes translations/skyquill.ts in the build folder (English source texts, no
# translations). A translator copies it, translates it in Qt Linguist and makes the .qm file
# with lrelease; the program looks for it in translations/ of the program folder and of the
# installed data folder. lupdate comes with the qt6-l10n-tools package (scripts/packages.txt).
find_program(SKYQUILL_LUPDATE lupdate
  HINTS "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS}" "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_LIBEXECS}"
        /usr/lib/qt6/bin /usr/lib/qt6/libexec
  NO_DEFAULT_PATH)
find_program(SKYQUILL_LRELEASE lrelease
  HINTS "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS}" "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_LIBEXECS}"
        /usr/lib/qt6/bin /usr/lib/qt6/libexec
  NO_DEFAULT_PATH)

set(SKYQUILL_TRANSLATIONS_DIR ${CMAKE_BINARY_DIR}/translations)
set(SKYQUILL_TRANSLATION_TEMPLATE ${SKYQUILL_TRANSLATIONS_DIR}/skyquill.ts)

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
