# What an office installs (cmake --install, or the Debian package of cpack -G DEB): the host
# in bin/, its modules in lib/kovra/, the fiscal schemas and the settings templates in
# share/kovra/, the desktop entry and its icon, example settings under share/doc/kovra/. The
# host finds its modules and settings from where it runs (host/sessao/Instalacao.cpp).
include(GNUInstallDirs)
# installing (and cpack) builds what it installs, not the tests and benchmarks
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)
set(KOVRA_INSTALL_MODULEDIR lib/kovra)
set(KOVRA_INSTALL_DATADIR ${CMAKE_INSTALL_DATADIR}/kovra)

install(TARGETS kovra-host RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS faturix vendix LIBRARY DESTINATION ${KOVRA_INSTALL_MODULEDIR})
install(PROGRAMS packaging/kovra-setup db/kovra-db DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY share/schemas DESTINATION ${KOVRA_INSTALL_DATADIR})
install(DIRECTORY packaging/templates DESTINATION ${KOVRA_INSTALL_DATADIR})
# the database's plan and scripts, for kovra-db on the office's server
install(DIRECTORY db/ DESTINATION ${KOVRA_INSTALL_DATADIR}/db USE_SOURCE_PERMISSIONS)
install(FILES packaging/kovra-host.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES packaging/kovra.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES packaging/kovra.ini packaging/templates/nfeConfig.ini packaging/templates/nfceConfig.ini
              packaging/templates/cteConfig.ini packaging/templates/mdfeConfig.ini docs/install.md
        DESTINATION ${CMAKE_INSTALL_DOCDIR}/examples)

set(CPACK_PACKAGE_NAME kovra)
set(CPACK_PACKAGE_VERSION 1.0.0)
set(CPACK_PACKAGE_CONTACT "KOVRA <suporte@kovra.com.br>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "KOVRA ERP host with the Faturix and Vendix modules")
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "openssl, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "postgresql-client, sqitch, cups-client")
# the clerks' group of the settings files with secrets
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${CMAKE_SOURCE_DIR}/packaging/postinst)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_GENERATOR DEB)
include(CPack)
