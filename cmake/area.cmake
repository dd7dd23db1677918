# An area folder (timedistance, vehicles, ...): one static library from every source
# below it (one sub-folder per module, tests in <module>/tests/), and one test
# executable from every test below it.
function(molvane_area name)
  cmake_parse_arguments(ARG "" "" "LINKS" ${ARGN})
  file(GLOB_RECURSE all_sources CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  set(sources "")
  set(tests "")
  foreach(f IN LISTS all_sources)
    if(f MATCHES "/tests/")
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
