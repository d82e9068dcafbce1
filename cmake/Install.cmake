# What an office installs (cmake --install, or the Debian packages of cpack -G DEB), in three
# packages:
#   kovra       each clerk's machine: the host in bin/, its modules in lib/kovra/, the fiscal
#               schemas and the settings templates in share/kovra/, kovra-setup, the desktop
#               entry and its icon, the office's connection /etc/kovra/kovra.ini
#   kovra-db    the database server's: kovra-db and the database's plan in share/kovra/db/
#   kovra-demo  the demo's rows and logins (share/kovra/db/demo/), for kovra-db create --demo
# The host finds its modules and settings from where it runs (host/sessao/Instalacao.cpp). The version
# is the build's (cmake/Version.cmake), read when the packages are made.
include(GNUInstallDirs)
# installing (and cpack) builds what it installs, not the tests and benchmarks
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)
set(KOVRA_INSTALL_MODULEDIR lib/kovra)
set(KOVRA_INSTALL_DATADIR ${CMAKE_INSTALL_DATADIR}/kovra)

install(TARGETS kovra-host RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT host)
install(TARGETS faturix vendix LIBRARY DESTINATION ${KOVRA_INSTALL_MODULEDIR} COMPONENT host)
install(PROGRAMS packaging/kovra-setup DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT host)
install(DIRECTORY share/schemas DESTINATION ${KOVRA_INSTALL_DATADIR} COMPONENT host)
install(DIRECTORY packaging/templates DESTINATION ${KOVRA_INSTALL_DATADIR} COMPONENT host)
install(FILES packaging/kovra-host.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications COMPONENT host)
install(FILES packaging/kovra.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps COMPONENT host)
# the office's connection, a configuration file dpkg keeps as the office edits it (in /etc,
# where the installed host looks for it, whatever the packages' prefix)
install(FILES packaging/kovra.ini DESTINATION /etc/kovra COMPONENT host)
install(FILES packaging/templates/nfeConfig.ini packaging/templates/nfceConfig.ini packaging/templates/cteConfig.ini
              packaging/templates/mdfeConfig.ini docs/install.md
        DESTINATION ${CMAKE_INSTALL_DOCDIR}/examples COMPONENT host)

# the database's plan and scripts, for kovra-db on the office's server; the demo's apart
install(PROGRAMS db/kovra-db DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT db)
install(DIRECTORY db/ DESTINATION ${KOVRA_INSTALL_DATADIR}/db USE_SOURCE_PERMISSIONS COMPONENT db
        REGEX "/db/demo$" EXCLUDE)
install(DIRECTORY db/demo DESTINATION ${KOVRA_INSTALL_DATADIR}/db USE_SOURCE_PERMISSIONS COMPONENT demo)

# Each package's manual pages, copyright and changelog, compressed as Debian keeps them.
set(KOVRA_PACKAGES host:kovra db:kovra-db demo:kovra-demo)
foreach(entry IN LISTS KOVRA_PACKAGES)
  string(REPLACE ":" ";" entry "${entry}")
  list(GET entry 0 component)
  list(GET entry 1 package)
  install(FILES packaging/copyright DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${package} COMPONENT ${component})
  install(CODE "execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${CMAKE_SOURCE_DIR}
                  -DVERSION_FILE=${CMAKE_BINARY_DIR}/versao/version.txt -DPACKAGE=${package}
                  -DDESTINATION=\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}
                  -P ${CMAKE_SOURCE_DIR}/cmake/PackageDocs.cmake COMMAND_ERROR_IS_FATAL ANY)"
          COMPONENT ${component})
endforeach()

# the version of the build cpack packs, read when it runs
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_BINARY_DIR}/CPackVersion.cmake)
file(WRITE ${CMAKE_BINARY_DIR}/CPackVersion.cmake
"file(STRINGS \"${CMAKE_BINARY_DIR}/versao/version.txt\" CPACK_PACKAGE_VERSION LIMIT_COUNT 1)
set(CPACK_DEBIAN_DEMO_PACKAGE_DEPENDS \"kovra-db (= \${CPACK_PACKAGE_VERSION})\")
")

set(CPACK_PACKAGE_NAME kovra)
set(CPACK_PACKAGE_CONTACT "KOVRA <suporte@kovra.com.br>")
set(CPACK_PACKAGE_VENDOR KOVRA)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL host db demo)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_GENERATOR DEB)

set(CPACK_DEBIAN_HOST_PACKAGE_NAME kovra)
set(CPACK_DEBIAN_HOST_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_HOST_PACKAGE_DEPENDS
    "adduser, openssl, qt6-translations-l10n, qt6-qpa-plugins, postgresql-client-15 | postgresql-client")
set(CPACK_DEBIAN_HOST_PACKAGE_RECOMMENDS "cups-client")
set(CPACK_DEBIAN_HOST_PACKAGE_SUGGESTS "kovra-db")
set(CPACK_DEBIAN_HOST_DESCRIPTION "host of the KOVRA ERP with the Faturix and Vendix modules
The invoicing and fiscal modules of the KOVRA ERP for the offices of Brazilian
meat-packing plants: orders, load lists and the invoicing run, the electronic
fiscal documents (NF-e, NFC-e, CT-e, MDF-e, NFS-e), print layouts, receivables
and payables, incoming invoices and freight (Faturix); the fiscal-notes
browser, correction letters and NF-e events (Vendix).
.
This package holds the host program each clerk runs, its two modules, the
published fiscal schema packages, kovra-setup and the office's connection
settings. The database is set up on the server with the package kovra-db.")
# the clerks' group (postinst), and on purge what the package and kovra-setup made
set(CPACK_DEBIAN_HOST_PACKAGE_CONTROL_EXTRA
    "${CMAKE_SOURCE_DIR}/packaging/postinst;${CMAKE_SOURCE_DIR}/packaging/postrm;${CMAKE_SOURCE_DIR}/packaging/conffiles")

set(CPACK_DEBIAN_DB_PACKAGE_NAME kovra-db)
set(CPACK_DEBIAN_DB_PACKAGE_ARCHITECTURE all)
set(CPACK_DEBIAN_DB_PACKAGE_DEPENDS
    "postgresql-client-15 | postgresql-client, sqitch, libdbd-pg-perl, openssl")
set(CPACK_DEBIAN_DB_PACKAGE_RECOMMENDS "postgresql-15-orafce")
set(CPACK_DEBIAN_DB_DESCRIPTION "KOVRA ERP database set-up on the office's PostgreSQL server
The command kovra-db and the KOVRA database's change plan (Sqitch): it checks
the server, creates the office's database and its master plant's, loads the
schemas, makes the clerks' logins and the employees they work as, and brings an
installed database up to a new version, keeping its rows.
.
The demo's companies, rows and logins are in the package kovra-demo.")

set(CPACK_DEBIAN_DEMO_PACKAGE_NAME kovra-demo)
set(CPACK_DEBIAN_DEMO_PACKAGE_ARCHITECTURE all)
set(CPACK_DEBIAN_DEMO_DESCRIPTION "KOVRA ERP demo companies, rows and logins
The demo's companies, orders, notes, titles and the rest of its rows, and its
logins (each with its name as password), which kovra-db create --demo loads
into a database of their own, for trying KOVRA out and for training.
.
Not for an office's production database.")
include(CPack)
