# `cpack -G DEB` in the build folder makes a Debian package of the installation.

set(CPACK_PACKAGE_NAME ${FORMULA_PROGRAM_FOLDER})
set(CPACK_PACKAGE_VENDOR "Nimbrosa")
set(CPACK_PACKAGE_CONTACT "${FORMULA_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${FORMULA_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "formula editor that places mathematical signs freely on a sheet")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "A formula is composed by placing items on a work sheet: texts, Greek\n"
    "letters, root, summation and integral signs, brackets, lines, a bounding\n"
    "frame and small vector signs from sign libraries. It is kept as a .frm\n"
    "file or exported as a BMP, PNG, SVG or PDF picture. The package holds\n"
    "the editor, the formulatool command-line program and a thumbnailer that\n"
    "shows formula files as pictures in file managers.")
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION math)
# The libraries the programs link come from dpkg-shlibdeps, and with them Qt's plugins that the
# programs load: the platforms (xcb, offscreen), the input methods and the image formats are in
# libqt6gui6, SVG's image format in libqt6svg6. Named here are the fonts the formulas ask for: by
# their Windows names, and TeX's own (fonts-lyx).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, fonts-dejavu-core, fonts-lyx")
# Qt's own dialog texts in Hungarian; the Wayland platform, without which a Wayland session shows
# the editor through XWayland; xdg-open, which opens the help page in the browser; and the caches
# that make the desktop find the entry, the type and the icons.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "qt6-translations-l10n, qt6-wayland, xdg-utils, shared-mime-info, desktop-file-utils, hicolor-icon-theme")
# GNOME's look and file dialogs, which Qt takes from its GTK platform theme when it is there.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "qt6-gtk-platformtheme")

# The package's time stamps: see PackageTime.cmake.
find_package(Git QUIET)
set(CPACK_FORMULA_GIT "${GIT_EXECUTABLE}")
set(CPACK_FORMULA_SOURCE_DIR "${PROJECT_SOURCE_DIR}")
set(CPACK_FORMULA_RELEASE_EPOCH "${FORMULA_RELEASE_EPOCH}")
set(CPACK_PROJECT_CONFIG_FILE "${CMAKE_CURRENT_LIST_DIR}/PackageTime.cmake")

include(CPack)
