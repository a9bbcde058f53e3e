# The Debian package, made by CPack from the install rules: `cpack -G DEB` in a build tree, or
# scripts/package, which builds it as Debian builds its own (hardening flags and all).

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quipola)
set(CPACK_PACKAGE_VENDOR "the Quipola developers")
set(CPACK_PACKAGE_CONTACT "the Quipola developers <quipola@users.noreply.github.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "comedian telling one-liners on a PC text screen")
set(CPACK_PACKAGE_DESCRIPTION
    "Quipola is a joke teller in the look of an old PC text display: an 80 by 25
character screen in its sixteen colours, with a menu bar, boxes and buttons.
ZU, a comedian, tells one-liners about whatever is picked from the menu bar:
his mother-in-law, his wife, his kids, his life and his vacations. The set-up
comes first; the PUNCH LINE button gives the punch line away.

It plays in a terminal of at least 80 by 24 characters, with the keyboard and,
where the terminal reports it, the mouse. Its beeps and music are played
through SDL2 when there is a sound device.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# dpkg-shlibdeps finds what the program is linked with (the C library, ncurses' terminfo); SDL2 is
# opened at run time for the sound, so no tool can see it and it is named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libsdl2-2.0-0")

include(CPack)
