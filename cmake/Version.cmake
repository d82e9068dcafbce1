# The version of a build, from the project's history: the last tag vX.Y reachable (1.0 before
# the first) and the number of commits, so that every commit's build upgrades the one before
# (X.Y.N; "+dirty" when the tree has changes not committed), and the plan's changes the build
# needs of its database. Run as a script at every build (cmake -P), it writes
#   OUTPUT_DIR/Versao.cpp             KovraVersao, for the host program
#   OUTPUT_DIR/AlteracoesDoBanco.cpp  KovraAlteracoesDoBanco, for the host's login
#   OUTPUT_DIR/version.txt            the version alone, for the package
# each only when its content changed, so that nothing rebuilds when nothing did.
#   cmake -DSOURCE_DIR=... -DOUTPUT_DIR=... [-DREVISION=commit] -P cmake/Version.cmake
# REVISION: the version of another commit instead of the tree's (printed, nothing written).

function(kovra_version source revision out)
  set(base 1.0)
  set(count 0)
  set(dirty "")
  find_package(Git QUIET)
  if(GIT_FOUND AND EXISTS ${source}/.git)
    execute_process(COMMAND ${GIT_EXECUTABLE} -C ${source} describe --tags --abbrev=0 --match "v[0-9]*" ${revision}
                    OUTPUT_VARIABLE tag OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET RESULT_VARIABLE no_tag)
    if(NOT no_tag AND tag MATCHES "^v([0-9]+(\\.[0-9]+)*)$")
      set(base ${CMAKE_MATCH_1})
    endif()
    execute_process(COMMAND ${GIT_EXECUTABLE} -C ${source} rev-list --count ${revision}
                    OUTPUT_VARIABLE count OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    if(revision STREQUAL "HEAD")
      execute_process(COMMAND ${GIT_EXECUTABLE} -C ${source} status --porcelain --untracked-files=no
                      OUTPUT_VARIABLE changes OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
      if(NOT changes STREQUAL "")
        set(dirty "+dirty")
      endif()
    endif()
  endif()
  set(${out} "${base}.${count}${dirty}" PARENT_SCOPE)
endfunction()

function(kovra_write_if_changed file content)
  if(EXISTS ${file})
    file(READ ${file} old)
    if(old STREQUAL content)
      return()
    endif()
  endif()
  file(WRITE ${file} "${content}")
endfunction()

if(NOT DEFINED REVISION)
  set(REVISION HEAD)
endif()
kovra_version(${SOURCE_DIR} ${REVISION} version)
if(NOT REVISION STREQUAL "HEAD")
  message("${version}")
  return()
endif()

# the changes of the plan (the demo's own plan is no part of what a build needs)
file(STRINGS ${SOURCE_DIR}/db/sqitch.plan lines REGEX "^[a-z]")
set(changes "")
foreach(line IN LISTS lines)
  string(REGEX MATCH "^[^ @[]+" change "${line}")
  string(APPEND changes "    \"${change}\",\n")
endforeach()
kovra_write_if_changed(${OUTPUT_DIR}/Versao.cpp
"// Made by cmake/Version.cmake at every build: do not edit.
#include \"Versao.h\"

const char *const KovraVersao = \"${version}\";
")
kovra_write_if_changed(${OUTPUT_DIR}/AlteracoesDoBanco.cpp
"// Made by cmake/Version.cmake from db/sqitch.plan: do not edit.
#include \"Versao.h\"

const char *const KovraAlteracoesDoBanco[] = {
${changes}    nullptr};
")
kovra_write_if_changed(${OUTPUT_DIR}/version.txt "${version}\n")
