# An area folder (timedistance, vehicles, ...): one library from every source
# below it (one sub-folder per module, tests in <module>/tests/), and one test
# executable from every test below it. Sources in a module's programs/ folder are
# programs of their own (a data generator); the area's CMakeLists builds them.
function(molvane_area name)
  cmake_parse_arguments(ARG "" "" "LINKS" ${ARGN})
  file(GLOB_RECURSE all_sources CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  set(sources "")
  set(tests "")
  foreach(f IN LISTS all_sources)
    file(RELATIVE_PATH rel ${CMAKE_CURRENT_SOURCE_DIR} ${f})
    if(rel MATCHES "^[^/]+/programs/")
      continue()
    elseif(f MATCHES "/tests/")
      if(f MATCHES "\\.cpp$")
        list(APPEND tests ${f})
      endif()
    else()
      list(APPEND sources ${f})
    endif()
  endforeach()
  if(NOT sources)
    return()
  endif()
  molvane_library(molvane_${name} LAYER widgets SOURCES ${sources}
    LINKS molvane_forms molvane_platform molvane_core ${ARG_LINKS})
  if(tests)
    molvane_test(molvane_${name}_tests LAYER widgets SOURCES ${tests} LINKS molvane_${name})
  endif()
endfunction()
