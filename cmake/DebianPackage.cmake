# What a Debian package carries beside the program (its changelog, its
# copyright and a manual page, installed with `cmake --install` too), and
# CPack's settings for the package itself. scripts/package.sh configures a
# build for it and runs `cpack -G DEB` (docs/install.md).
include(GNUInstallDirs)

set(trisk_dist_out ${PROJECT_BINARY_DIR}/dist)
configure_file(${PROJECT_SOURCE_DIR}/dist/trisk.6.in ${trisk_dist_out}/trisk.6 @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/dist/changelog ${trisk_dist_out}/changelog COPYONLY)
# Compressed as Debian wants them: at the highest level, with no name or
# time stamp inside, so that the same sources give the same bytes.
foreach(file trisk.6 changelog)
  execute_process(COMMAND gzip -9n -c INPUT_FILE ${trisk_dist_out}/${file} OUTPUT_FILE ${trisk_dist_out}/${file}.gz
    COMMAND_ERROR_IS_FATAL ANY)
endforeach()
install(FILES ${trisk_dist_out}/trisk.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
# The package's own name, in lower case, names its documents' folder.
install(FILES ${trisk_dist_out}/changelog.gz ${PROJECT_SOURCE_DIR}/dist/copyright
  DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/trisk)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME trisk)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Ferrow Software")
set(CPACK_PACKAGE_CONTACT "Ferrow Software <trisk@ferrowsoftware.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "noughts and crosses against a friend or an explaining computer")
set(CPACK_PACKAGE_DESCRIPTION "Trisk is noughts and crosses on the desktop. Two sides, X and O, take turns
placing their mark on a three by three board; the first to fill a row, a
column or a diagonal wins.

Play against another person at the same window, or against a computer
player of four levels that can explain each of its moves. Hints, one saved
game, textures of your own, full screen, and play with the keyboard alone
or a screen reader.")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries come from the binaries; what they cannot tell is what the
# program loads by name: the desktop's platform plugins of the toolkit, and
# the fonts it draws its texts, symbols and emoji with.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "qt6-qpa-plugins, fonts-noto-core, fonts-noto-color-emoji, fonts-material-design-icons-iconfont")
# GNOME's keys for less motion and high contrast are read through their
# schemas; without them those keys are no answer (docs/desktop-wishes.md).
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "gsettings-desktop-schemas")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
