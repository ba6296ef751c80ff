# The Debian package. The library dependencies are computed from the programs
# (dpkg-shlibdeps); listed by hand are only what they load or start at run time.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tippomatic)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "the Tippomatic developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "panel of buttons that type texts and run macros")
# Lines as they stand in the package's description (under 80 characters each).
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "An always-on-top panel of labelled buttons for the X11 desktop: a click types"
  "the button's text into the window you worked in before. Macros press keys,"
  "work with the clipboard, dates, windows, the mouse, files, databases and"
  "printers, and run at set times, on global keys or when windows come and go."
  "Buttons are made in an editor with a command list and a macro recorder."
  ""
  "The package holds the two builds of the panel (tippomatic, tippomatic-vista),"
  "the command-line companion tippomatic-cli and the add-on programs. In a"
  "Wayland session the keys reach X11 (XWayland) programs only.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The X11 platform plugin and the SQLite driver are plugins that no link names; libcups
# is loaded on the first print (app/CupsLibrary.cpp).
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, libqt6sql6-sqlite, libcups2")
# Qt's own dialogs in the chosen language, the desktop's default handlers, the fonts that
# stand in for Arial and Times New Roman, ODBC data sources, more picture formats, the
# General MIDI sound font the MIDI commands load.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, xdg-utils, fonts-liberation, libqt6sql6-odbc, qt6-image-formats-plugins, timgm6mb-soundfont | fluid-soundfont-gm")
# The browser the web commands drive, and the MDB driver for Access files.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "chromium, odbc-mdbtools")
include(CPack)
