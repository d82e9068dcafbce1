# A package's documents as Debian keeps them, written at install time (cmake --install, cpack):
# its changelog (the build's version, the commits' subjects) and its manual pages, compressed
# without a time stamp.
#   cmake -DSOURCE_DIR=... -DVERSION_FILE=.../version.txt -DPACKAGE=kovra -DDESTINATION=<prefix>/share
#         -P cmake/PackageDocs.cmake
file(STRINGS ${VERSION_FILE} version LIMIT_COUNT 1)

function(gzip_into source target)
  get_filename_component(dir ${target} DIRECTORY)
  file(MAKE_DIRECTORY ${dir})
  execute_process(COMMAND gzip -9nc ${source} OUTPUT_FILE ${target} COMMAND_ERROR_IS_FATAL ANY)
endfunction()

# the changelog: this build's entry, with the last commits' subjects
set(changelog "${DESTINATION}/doc/${PACKAGE}/changelog")
file(MAKE_DIRECTORY ${DESTINATION}/doc/${PACKAGE})
execute_process(COMMAND sh ${SOURCE_DIR}/packaging/changelog.sh ${PACKAGE} ${version} ${SOURCE_DIR}
                OUTPUT_FILE ${changelog} COMMAND_ERROR_IS_FATAL ANY)
gzip_into(${changelog} ${changelog}.gz)
file(REMOVE ${changelog})

set(pages_kovra kovra-host.1 kovra-setup.8)
set(pages_kovra-db kovra-db.8)
foreach(page IN LISTS pages_${PACKAGE})
  string(REGEX MATCH "[0-9]$" section ${page})
  gzip_into(${SOURCE_DIR}/packaging/man/${page} ${DESTINATION}/man/man${section}/${page}.gz)
endforeach()
