# Where `cmake --install` puts things. The programs find their data folder relative to
# themselves, so an install into any prefix (or a package) works without a rebuild.
include(GNUInstallDirs)
set(KTR640_DATA_DIR ${CMAKE_INSTALL_DATADIR}/ktr640)
file(RELATIVE_PATH KTR640_DATA_FROM_BIN
    /prefix/${CMAKE_INSTALL_BINDIR} /prefix/${KTR640_DATA_DIR})
