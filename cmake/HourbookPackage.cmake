# The Debian package: `cpack -G DEB` in a build folder packs what
# `cmake --install` puts under /usr, with the dependencies that dpkg-shlibdeps
# finds for the two programs.
set(CPACK_PACKAGE_NAME hourbook)
set(CPACK_PACKAGE_VENDOR "Hourbook developers")
set(CPACK_PACKAGE_CONTACT "Hourbook developers <developers@hourbook.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "personal time logger for the desktop")
set(CPACK_PACKAGE_DESCRIPTION
  "Hourbook keeps a database of projects: punch in when work starts and out when\n"
  "it stops, and make reports of the hours for the printer, a text file or the\n"
  "clipboard. hourbook-cli prints the same reports in a terminal.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_PACKAGE_HOMEPAGE_URL "https://hourbook.org/")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
include(CPack)
