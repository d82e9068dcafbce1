# kovra_all: every static library of the project in one shared library, which the test
# programs and the subsystems' benchmarks link instead of each linking the whole system into
# itself. A change to one unit then relinks one library and the programs that changed, not
# every program.
#
# The project's libraries are the static ones named platform_*, kovra_* and sandbox_*,
# found in every folder added so far, but the host's (it leans on the host program's own
# units, and its tests link it themselves) and Vendix's layouts (only libvendix.so links
# them: they never meet Faturix's layouts of the same names); the outside libraries they use (Qt, libpq,
# curl …) are linked publicly, so a test program links what it uses of them.

function(kovra_project_library item out)
  set(name "")
  if(item MATCHES "^\\$<LINK_LIBRARY:[A-Z_]+,([A-Za-z0-9_]+)>$")
    set(item ${CMAKE_MATCH_1})
  endif()
  if(TARGET ${item} AND item MATCHES "^(platform|kovra|sandbox)_")
    get_target_property(type ${item} TYPE)
    if(type STREQUAL "STATIC_LIBRARY" OR type STREQUAL "INTERFACE_LIBRARY")
      set(name ${item})
    endif()
  endif()
  set(${out} ${name} PARENT_SCOPE)
endfunction()

function(kovra_static_libraries dir out)
  kovra_code_targets(${dir} targets)
  set(found)
  foreach(target ${targets})
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "STATIC_LIBRARY" AND target MATCHES "^(platform|kovra|sandbox)_"
       AND NOT target STREQUAL "kovra_testkit" AND NOT target STREQUAL "kovra_hostlib"
       AND NOT target STREQUAL "kovra_layouts_vendix")
      list(APPEND found ${target})
    endif()
  endforeach()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# The outside libraries behind a list of project libraries, followed through their
# interface link libraries (private ones of a static library included).
function(kovra_outside_libraries out)
  set(queue ${ARGN})
  set(seen)
  set(result)
  while(queue)
    list(POP_FRONT queue item)
    if(item IN_LIST seen)
      continue()
    endif()
    list(APPEND seen ${item})
    if(item MATCHES "^\\$<LINK_ONLY:(.+)>$")
      list(APPEND queue ${CMAKE_MATCH_1})
    elseif(item MATCHES "^\\$<TARGET_PROPERTY:([A-Za-z0-9_]+),INTERFACE_LINK_LIBRARIES>$")
      list(APPEND queue ${CMAKE_MATCH_1})
    elseif(item MATCHES "^\\$<LINK_(LIBRARY|GROUP):[A-Z_]+,(.+)>$")
      string(REPLACE "," ";" parts "${CMAKE_MATCH_2}")
      list(APPEND queue ${parts})
    else()
      kovra_project_library(${item} project)
      if(project)
        get_target_property(deps ${project} INTERFACE_LINK_LIBRARIES)
        if(deps)
          list(APPEND queue ${deps})
        endif()
      elseif(NOT item STREQUAL "")
        list(APPEND result ${item})
      endif()
    endif()
  endwhile()
  set(${out} ${result} PARENT_SCOPE)
endfunction()

kovra_static_libraries(${CMAKE_SOURCE_DIR} KOVRA_ALL_LIBRARIES)
add_library(kovra_all SHARED)
foreach(lib ${KOVRA_ALL_LIBRARIES})
  target_sources(kovra_all PRIVATE $<TARGET_OBJECTS:${lib}>)
  # and the objects a library gathers from object libraries of its own
  get_target_property(sources ${lib} SOURCES)
  foreach(source ${sources})
    if(source MATCHES "^\\$<TARGET_OBJECTS:[A-Za-z0-9_]+>$")
      target_sources(kovra_all PRIVATE ${source})
    endif()
  endforeach()
endforeach()
kovra_outside_libraries(outside ${KOVRA_ALL_LIBRARIES})
target_link_libraries(kovra_all PUBLIC ${outside})
target_link_options(kovra_all PRIVATE "LINKER:--no-undefined")

# What a target needs to compile against project libraries it does not link itself
# (scope PRIVATE or PUBLIC).
function(kovra_compile_against target scope)
  foreach(lib ${ARGN})
    target_include_directories(${target} ${scope} $<TARGET_PROPERTY:${lib},INTERFACE_INCLUDE_DIRECTORIES>)
    target_compile_definitions(${target} ${scope} $<TARGET_PROPERTY:${lib},INTERFACE_COMPILE_DEFINITIONS>)
  endforeach()
endfunction()

# kovra_link_through_all(target scope LIBRARIES...): a program (or a library of programs, with
# scope PUBLIC) reaches the project's libraries through kovra_all. Those kovra_all holds are
# compiled against; a project interface library is compiled against and what lies outside the
# project behind it linked; anything else (outside libraries, the project's libraries kept out
# of kovra_all) is linked as named.
function(kovra_link_through_all target scope)
  foreach(lib ${ARGN})
    kovra_project_library(${lib} project)
    set(type "")
    if(project)
      get_target_property(type ${project} TYPE)
    endif()
    if(project AND project IN_LIST KOVRA_ALL_LIBRARIES)
      kovra_compile_against(${target} ${scope} ${project})
    elseif(type STREQUAL "INTERFACE_LIBRARY")
      kovra_compile_against(${target} ${scope} ${project})
      kovra_outside_libraries(outside ${project})
      target_link_libraries(${target} ${scope} ${outside})
    else()
      target_link_libraries(${target} ${scope} ${lib})
    endif()
  endforeach()
  target_link_libraries(${target} ${scope} kovra_all)
endfunction()
