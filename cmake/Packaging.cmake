# Install layout and the Debian package.
#
# The real program lives beside its language modules in lib/polyhora, and
# bin/polyhora is a launcher that starts it there: the program reads its
# language catalogue from the working directory. lib/polyhora stays two levels
# below the prefix whatever the multiarch library folder is, because the
# program looks for its manual at ../../share/doc/polyhora/manual.
include(GNUInstallDirs)

set(POLYHORA_PROGRAM_SUBDIR ${POLYHORA_MODULE_SUBDIR})
set(POLYHORA_DOC_SUBDIR share/doc/polyhora)
set(POLYHORA_MANUAL_SUBDIR ${POLYHORA_DOC_SUBDIR}/manual)

# Debian's usual hardening: fortified libc calls and a read-only GOT.
if(NOT POLYHORA_ASAN AND NOT POLYHORA_TSAN)
    add_compile_definitions($<$<NOT:$<CONFIG:Debug>>:_FORTIFY_SOURCE=2>)
    add_link_options(LINKER:-z,now)
endif()

set(POLYHORA_PACKAGE_MAINTAINER "The Polyhora developers <polyhora@example.org>" CACHE STRING
    "Maintainer named in the Debian package and its changelog")
set(POLYHORA_PACKAGE_RELEASE 1 CACHE STRING "Debian revision of the package")

# The launcher, the desktop entry and the man page name installed paths, so
# they are written when installing, for the prefix of that install (the one
# `cmake --install --prefix` or the package gives).
set(_pkg_gen ${CMAKE_BINARY_DIR}/packaging)
install(CODE "
    set(POLYHORA_SOURCE_DIR \"${PROJECT_SOURCE_DIR}\")
    set(POLYHORA_GEN_DIR \"${_pkg_gen}\")
    set(POLYHORA_PROGRAM_SUBDIR \"${POLYHORA_PROGRAM_SUBDIR}\")
    set(POLYHORA_MANUAL_SUBDIR \"${POLYHORA_MANUAL_SUBDIR}\")
    set(POLYHORA_DATAROOT_SUBDIR \"${CMAKE_INSTALL_DATAROOTDIR}\")
    set(POLYHORA_BIN_SUBDIR \"${CMAKE_INSTALL_BINDIR}\")
    include(\"${PROJECT_SOURCE_DIR}/packaging/GenerateInstalledFiles.cmake\")
")
install(PROGRAMS ${_pkg_gen}/polyhora DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${_pkg_gen}/org.polyhora.Polyhora.desktop DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/applications)
# Launchers that start the desktop entry by D-Bus activation find it here.
install(FILES ${_pkg_gen}/org.polyhora.Polyhora.service DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/dbus-1/services)
install(FILES ${_pkg_gen}/polyhora.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${_pkg_gen}/org.polyhora.Polyhora.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/metainfo)
foreach(size 16 22 24 32 48 64 128 256)
    install(FILES ${PROJECT_SOURCE_DIR}/packaging/icons/polyhora-${size}.png
            DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/icons/hicolor/${size}x${size}/apps
            RENAME polyhora.png)
endforeach()

# Copyright and changelog where Debian keeps them.
string(TIMESTAMP POLYHORA_CHANGELOG_DATE "%a, %d %b %Y %H:%M:%S +0000" UTC)
set(CPACK_DEBIAN_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_DEBIAN_PACKAGE_RELEASE ${POLYHORA_PACKAGE_RELEASE})
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${POLYHORA_PACKAGE_MAINTAINER}")
configure_file(${PROJECT_SOURCE_DIR}/packaging/changelog.Debian.in ${_pkg_gen}/changelog.Debian @ONLY)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright ${_pkg_gen}/changelog.Debian.gz
        DESTINATION ${POLYHORA_DOC_SUBDIR})
install(FILES ${_pkg_gen}/polyhora-manual DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc-base)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/lintian-overrides
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/lintian/overrides RENAME polyhora)

# The same launcher and D-Bus service file for the build tree, so that a
# test can start the built clock by D-Bus activation.
set(POLYHORA_RUN_DIR ${POLYHORA_MODULE_DIR})
set(POLYHORA_PROGRAM ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/polyhora)
set(POLYHORA_LAUNCHER ${_pkg_gen}/build-tree/polyhora)
configure_file(${PROJECT_SOURCE_DIR}/packaging/polyhora.sh.in ${POLYHORA_LAUNCHER} @ONLY
               FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                                WORLD_READ WORLD_EXECUTE)
configure_file(${PROJECT_SOURCE_DIR}/packaging/org.polyhora.Polyhora.service.in
               ${_pkg_gen}/build-tree/dbus-1/services/org.polyhora.Polyhora.service @ONLY)

# The hicolor icons are drawn from the program's SVG icon and committed;
# `ninja package_icons` draws them again.
find_program(RSVG_CONVERT rsvg-convert)
if(RSVG_CONVERT)
    set(_icon_commands)
    foreach(size 16 22 24 32 48 64 128 256)
        list(APPEND _icon_commands COMMAND ${RSVG_CONVERT} -w ${size} -h ${size}
             ${PROJECT_SOURCE_DIR}/display/images/polyhora.svg
             -o ${PROJECT_SOURCE_DIR}/packaging/icons/polyhora-${size}.png)
    endforeach()
    add_custom_target(package_icons ${_icon_commands}
        COMMENT "Drawing the hicolor icons into packaging/icons" VERBATIM)
endif()

# The Debian package: `make package`.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME polyhora)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Polyhora developers")
set(CPACK_PACKAGE_CONTACT "${POLYHORA_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "desktop clock that speaks the time")
set(CPACK_PACKAGE_DESCRIPTION
"Polyhora shows the time as text or on a painted liquid-crystal panel and
speaks it aloud in the language you choose: English, German, French,
Spanish, Italian, Dutch, Portuguese, Polish, Czech, Russian, Swedish,
Finnish, Hungarian or Turkish.

It announces the time every few minutes if you like, rings one daily
alarm, shrinks to a compact always-on-top window, hides in the
notification area and remembers all of it between runs. Every window
works with the keyboard and a screen reader.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_INSTALL_PREFIX /usr)
# Install with DESTDIR, so that the install-time files see the real prefix.
set(CPACK_SET_DESTDIR ON)
# Stripped as Debian's own tools strip, once the tree is staged.
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/packaging/StripStaged.cmake)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${POLYHORA_WEBSITE}")
# Qt comes from the linked libraries; the rest is opened at run time:
# libcanberra at the first alarm signal, espeak-ng and libpulse by the
# language modules at their first Speak, the PulseAudio driver and the sound
# theme by libcanberra, the X11 platform plugin by Qt.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libcanberra0, libpulse0, libespeak-ng1, espeak-ng-data, libcanberra-pulse, sound-theme-freedesktop, qt6-qpa-plugins")
# The Wayland platform plugin: without it a session that has no Xwayland
# cannot show the clock.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-dejavu-core, fonts-urw-base35, qt6-wayland")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_SOURCE_GENERATOR TGZ)
set(CPACK_SOURCE_IGNORE_FILES "/\\\\.git" "/build/" "/build-")
include(CPack)
