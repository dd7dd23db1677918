# An area folder (timedistance, vehicles, ...): two libraries from every source below
# it (one sub-folder per module, tests in <module>/tests/), and one test executable from
# every test below it. Sources in a module's programs/ folder are programs of their own
# (a data generator); the area's CMakeLists builds them.
#
#   molvane_area(<area> [AREAS <area> ...] [LINKS <library> ...])
#
# molvane_<area>_model holds the area's model files (cmake/layers.cmake) and links the
# core, the model libraries of the AREAS and the LINKS; molvane_<area> holds the rest,
# the windows, and links its model library, the window toolkit, the platform, the
# libraries of the AREAS and the LINKS. An area named in AREAS must be one of
# MOLVANE_AREAS.
function(molvane_area name)
  cmake_parse_arguments(ARG "" "" "AREAS;LINKS" ${ARGN})
  file(GLOB_RECURSE all_sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR}
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  set(models "")
  set(windows "")
  set(tests "")
  foreach(rel IN LISTS all_sources)
    set(f ${CMAKE_CURRENT_SOURCE_DIR}/${rel})
    if(rel MATCHES "^[^/]+/programs/")
      continue()
    elseif(rel MATCHES "(^|/)tests/")
      if(rel MATCHES "\\.cpp$")
        list(APPEND tests ${f})
      endif()
    else()
      molvane_is_model_file(${f} model)
      if(model)
        list(APPEND models ${f})
      else()
        list(APPEND windows ${f})
      endif()
    endif()
  endforeach()
  set(model_links molvane_core)
  set(window_links molvane_forms molvane_platform molvane_core)
  foreach(area IN LISTS ARG_AREAS)
    if(NOT area IN_LIST MOLVANE_AREAS)
      message(FATAL_ERROR "molvane_area(${name}): ${area} is no area (MOLVANE_AREAS: ${MOLVANE_AREAS})")
    endif()
    list(APPEND model_links molvane_${area}_model)
    list(APPEND window_links molvane_${area})
  endforeach()
  if(NOT models OR NOT windows)
    message(FATAL_ERROR "molvane_area(${name}): an area has model files and windows")
  endif()
  molvane_library(molvane_${name}_model LAYER core SOURCES ${models} LINKS ${model_links} ${ARG_LINKS})
  molvane_library(molvane_${name} LAYER widgets SOURCES ${windows}
    LINKS molvane_${name}_model ${window_links} ${ARG_LINKS})
  if(tests)
    molvane_test(molvane_${name}_tests LAYER widgets SOURCES ${tests} LINKS molvane_${name})
  endif()
endfunction()
