# Installing Skyquill as a Debian desktop program, and its .deb package (cpack -G DEB):
#   /usr/bin/skyquill                         the command: prepares the user's program folder
#   /usr/libexec/skyquill/skyquill            the program itself
#   /usr/libexec/skyquill/skyquill-*.so       its sound and print modules, loaded on first use
#   /usr/share/skyquill/                      the shipped files copied into program folders
#   /usr/share/applications/, metainfo/, icons/hicolor/, man/man1/, doc/skyquill/
include(GNUInstallDirs)

install(TARGETS skyquill RUNTIME DESTINATION ${CMAKE_INSTALL_LIBEXECDIR}/skyquill)
# The modules it loads on first use, beside it (cmake/modules.cmake).
foreach(folder ${SKYQUILL_MODULE_FOLDERS})
  install(TARGETS skyquill_${folder}_module LIBRARY DESTINATION ${CMAKE_INSTALL_LIBEXECDIR}/skyquill)
endforeach()
install(PROGRAMS packaging/skyquill.sh DESTINATION ${CMAKE_INSTALL_BINDIR} RENAME skyquill)
# The pictures are built into the program; the licences go with the documentation.
install(DIRECTORY assets/ DESTINATION ${CMAKE_INSTALL_DATADIR}/skyquill
        PATTERN pictures EXCLUDE PATTERN LICENSES.md EXCLUDE)
# The stamp of those files, by which the command sees at once whether a user's program
# folder has them all as shipped.
set(SKYQUILL_SHIPPED_STAMP ${CMAKE_BINARY_DIR}/shipped-files.stamp)
add_custom_target(shipped_stamp ALL
  COMMAND ${CMAKE_COMMAND} -DASSETS_DIR=${CMAKE_SOURCE_DIR}/assets -DOUTPUT=${SKYQUILL_SHIPPED_STAMP}
          -P ${CMAKE_SOURCE_DIR}/cmake/shipped_stamp.cmake
  BYPRODUCTS ${SKYQUILL_SHIPPED_STAMP}
  COMMENT "Stamping the shipped files")
add_dependencies(skyquill shipped_stamp)
install(FILES ${SKYQUILL_SHIPPED_STAMP} DESTINATION ${CMAKE_INSTALL_DATADIR}/skyquill
        RENAME .shipped-files)
install(FILES packaging/org.skyquill.Skyquill.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES packaging/org.skyquill.Skyquill.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES assets/pictures/skyquill.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES packaging/skyquill.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES assets/LICENSES.md README.md DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/skyquill)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME skyquill)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "the Skyquill team")
set(CPACK_PACKAGE_CONTACT "the Skyquill team <skyquill@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "arithmetic practice for children, with a flying airplane")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Skyquill is a desktop program in which children (and adults) practise arithmetic:\n\
timed runs of generated questions with a flying airplane, two arithmetic games, report\n\
cards, a data log for parents, halls of fame, printed worksheets, interactive tables and\n\
spoken praise, with the family's own recordings if they like.")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
# The libraries it links come from dpkg-shlibdeps; what it loads or starts at run time is
# named here: Qt's platform and picture plugins, the sound decoders, the tunes' soundfont,
# the fonts its windows are drawn for and the desktop's document opener.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "qt6-qpa-plugins, libqt6svg6, gstreamer1.0-plugins-base, gstreamer1.0-plugins-good, timgm6mb-soundfont | fluid-soundfont-gm, fonts-liberation2, xdg-utils")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "cups-client")
include(CPack)
