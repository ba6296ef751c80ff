# Where an installed tree keeps what the programs look for, in one place. The programs
# look beside themselves first (paths relative to bin/), so a tree works wherever it is
# installed or unpacked; the configured absolute paths and the source tree come after.
include(GNUInstallDirs)
set(TIPPOMATIC_DATA_DESTINATION "${CMAKE_INSTALL_DATADIR}/tippomatic")
set(TIPPOMATIC_ADDONS_DESTINATION "${CMAKE_INSTALL_LIBEXECDIR}/tippomatic/app")
file(RELATIVE_PATH TIPPOMATIC_DATA_FROM_BINDIR "${CMAKE_INSTALL_FULL_BINDIR}"
     "${CMAKE_INSTALL_FULL_DATADIR}/tippomatic")
file(RELATIVE_PATH TIPPOMATIC_ADDONS_FROM_BINDIR "${CMAKE_INSTALL_FULL_BINDIR}"
     "${CMAKE_INSTALL_FULL_LIBEXECDIR}/tippomatic/app")

# tippo_install_paths(<target> <source root>): the definitions core/Paths.cpp and
# core/AddOns.cpp are compiled with.
function(tippo_install_paths target root)
  target_compile_definitions(${target} PRIVATE
    TIPPOMATIC_INSTALLED_DATA="${CMAKE_INSTALL_FULL_DATADIR}/tippomatic"
    TIPPOMATIC_SOURCE_DATA="${root}/data"
    TIPPOMATIC_INSTALLED_ADDONS="${CMAKE_INSTALL_FULL_LIBEXECDIR}/tippomatic/app"
    TIPPOMATIC_DATA_FROM_BINDIR="${TIPPOMATIC_DATA_FROM_BINDIR}"
    TIPPOMATIC_ADDONS_FROM_BINDIR="${TIPPOMATIC_ADDONS_FROM_BINDIR}")
endfunction()
