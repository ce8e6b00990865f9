# Runs while installing: writes the files that name installed paths for the
# prefix of this install. Set by the caller: POLYHORA_SOURCE_DIR,
# POLYHORA_GEN_DIR, POLYHORA_PROGRAM_SUBDIR, POLYHORA_MANUAL_SUBDIR,
# POLYHORA_DATAROOT_SUBDIR, POLYHORA_BIN_SUBDIR.
set(POLYHORA_INSTALLED_PROGRAM_DIR "${CMAKE_INSTALL_PREFIX}/${POLYHORA_PROGRAM_SUBDIR}")
set(POLYHORA_INSTALLED_MANUAL_DIR "${CMAKE_INSTALL_PREFIX}/${POLYHORA_MANUAL_SUBDIR}")
set(POLYHORA_INSTALLED_APPLICATIONS_DIR "${CMAKE_INSTALL_PREFIX}/${POLYHORA_DATAROOT_SUBDIR}/applications")

set(POLYHORA_RUN_DIR "${POLYHORA_INSTALLED_PROGRAM_DIR}")
set(POLYHORA_PROGRAM "${POLYHORA_INSTALLED_PROGRAM_DIR}/polyhora")
set(POLYHORA_LAUNCHER "${CMAKE_INSTALL_PREFIX}/${POLYHORA_BIN_SUBDIR}/polyhora")

set(src "${POLYHORA_SOURCE_DIR}/packaging")
configure_file("${src}/polyhora.sh.in" "${POLYHORA_GEN_DIR}/polyhora" @ONLY)
configure_file("${src}/org.polyhora.Polyhora.service.in" "${POLYHORA_GEN_DIR}/org.polyhora.Polyhora.service" @ONLY)
configure_file("${src}/org.polyhora.Polyhora.desktop.in" "${POLYHORA_GEN_DIR}/org.polyhora.Polyhora.desktop.en" @ONLY)

# The desktop entry and the metainfo take their translations from
# packaging/po/*.po (gettext's msgfmt merges them in).
execute_process(COMMAND msgfmt --desktop
                        "--template=${POLYHORA_GEN_DIR}/org.polyhora.Polyhora.desktop.en"
                        -d "${src}/po" -o "${POLYHORA_GEN_DIR}/org.polyhora.Polyhora.desktop"
                RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "msgfmt --desktop failed: ${rc}")
endif()
execute_process(COMMAND msgfmt --xml "--template=${src}/org.polyhora.Polyhora.metainfo.xml"
                        -d "${src}/po" -o "${POLYHORA_GEN_DIR}/org.polyhora.Polyhora.metainfo.xml"
                RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "msgfmt --xml failed: ${rc}")
endif()
configure_file("${src}/polyhora.1.in" "${POLYHORA_GEN_DIR}/polyhora.1" @ONLY)
configure_file("${src}/polyhora-manual.doc-base.in" "${POLYHORA_GEN_DIR}/polyhora-manual" @ONLY)

# gzip -n: no name or time stamp, so the same page gives the same file.
foreach(f polyhora.1 changelog.Debian)
    execute_process(COMMAND gzip -9nc "${POLYHORA_GEN_DIR}/${f}"
                    OUTPUT_FILE "${POLYHORA_GEN_DIR}/${f}.gz" RESULT_VARIABLE rc)
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "gzip ${f} failed: ${rc}")
    endif()
endforeach()
