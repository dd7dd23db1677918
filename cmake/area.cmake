# An area folder (timedistance, vehicles, ...): two libraries from every source below
# it (one sub-folder per module, tests in <module>/tests/), and one test executable from
# every test below it. Sources in a module's programs/ folder are programs of their own
# (a data generator); the area's CMakeLists builds them.
#
#   molvane_area(<area> [AREAS <area> ...] [PARTS <part> ...] [TEST_AREAS <area> ...]
#                [LINKS <library> ...])
#
# molvane_<area>_model holds the area's model files (cmake/layers.cmake) and links the
# core, the model libraries of the AREAS and the LINKS; molvane_<area> holds the rest,
# the windows, and links its model library, the window toolkit, the platform, the model
# libraries of the AREAS, the PARTS and the LINKS. An area's windows use another area's
# models and file layouts, never its windows: a sender reaches its receiver through the
# module registry. What windows of several areas draw or start from one area's window
# layer is a part of that area (molvane_window_part), a library of its own that PARTS
# names (vehicles_drawing). The test executable links the window libraries of the
# TEST_AREAS too, for the hand-over tests that open the receiving window. An area named
# in AREAS or TEST_AREAS must be one of MOLVANE_AREAS.

# molvane_window_part(<area> <part> <file> ...): files of the area's window layer
# (without their ending: the header and the source of that name) that windows of other
# areas use, built as molvane_<area>_<part> on the area's model library, the window
# toolkit, the platform and the core. Called before the area's molvane_area, which
# leaves them out of its window library and links the part there.
function(molvane_window_part area part)
  set(folder ${CMAKE_CURRENT_SOURCE_DIR})
  foreach(stem IN LISTS ARGN)
    set(found FALSE)
    foreach(ext IN ITEMS h cpp)
      if(EXISTS ${folder}/${stem}.${ext})
        set_property(GLOBAL PROPERTY "MOLVANE_PART_FILE:${folder}/${stem}.${ext}" ${part})
        set(found TRUE)
      endif()
    endforeach()
    if(NOT found)
      message(FATAL_ERROR "molvane_window_part(${area} ${part}): no ${stem}.h or ${stem}.cpp in ${folder}")
    endif()
  endforeach()
  set_property(GLOBAL APPEND PROPERTY "MOLVANE_WINDOW_PARTS:${area}" ${part})
endfunction()

function(molvane_area name)
  cmake_parse_arguments(ARG "" "" "AREAS;PARTS;TEST_AREAS;LINKS" ${ARGN})
  file(GLOB_RECURSE all_sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR}
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  get_property(parts GLOBAL PROPERTY "MOLVANE_WINDOW_PARTS:${name}")
  set(models "")
  set(windows "")
  set(tests "")
  foreach(part IN LISTS parts)
    set(part_${part} "")
  endforeach()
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
      get_property(part GLOBAL PROPERTY "MOLVANE_PART_FILE:${f}")
      if(model AND part)
        message(FATAL_ERROR "molvane_area(${name}): ${rel} is a model file (a model file includes it): "
                            "it needs no window part")
      elseif(model)
        list(APPEND models ${f})
      elseif(part)
        if(NOT part IN_LIST parts)
          message(FATAL_ERROR "molvane_area(${name}): ${rel} is marked for the part ${part} of another area")
        endif()
        list(APPEND part_${part} ${f})
      else()
        list(APPEND windows ${f})
      endif()
    endif()
  endforeach()
  foreach(area IN LISTS ARG_AREAS ARG_TEST_AREAS)
    if(NOT area IN_LIST MOLVANE_AREAS)
      message(FATAL_ERROR "molvane_area(${name}): ${area} is no area (MOLVANE_AREAS: ${MOLVANE_AREAS})")
    endif()
  endforeach()
  list(TRANSFORM ARG_AREAS APPEND _model OUTPUT_VARIABLE area_models)
  list(TRANSFORM area_models PREPEND molvane_)
  set(toolkit molvane_forms molvane_platform molvane_core)
  # A part is made with its area, and the areas come in the order of MOLVANE_AREAS.
  set(part_links "")
  foreach(part IN LISTS ARG_PARTS)
    if(NOT TARGET molvane_${part})
      message(FATAL_ERROR "molvane_area(${name}): no window part molvane_${part} (molvane_window_part, "
                          "in an area before this one in MOLVANE_AREAS)")
    endif()
    list(APPEND part_links molvane_${part})
  endforeach()
  if(NOT models OR NOT windows)
    message(FATAL_ERROR "molvane_area(${name}): an area has model files and windows")
  endif()
  molvane_library(molvane_${name}_model LAYER core SOURCES ${models}
    LINKS molvane_core ${area_models} ${ARG_LINKS})
  set(own_parts "")
  foreach(part IN LISTS parts)
    if(NOT part_${part})
      message(FATAL_ERROR "molvane_area(${name}): the window part ${part} has no source")
    endif()
    molvane_library(molvane_${name}_${part} LAYER widgets SOURCES ${part_${part}}
      LINKS molvane_${name}_model ${area_models} ${toolkit} ${ARG_LINKS})
    list(APPEND own_parts molvane_${name}_${part})
  endforeach()
  molvane_library(molvane_${name} LAYER widgets SOURCES ${windows}
    LINKS molvane_${name}_model ${own_parts} ${area_models} ${part_links} ${toolkit} ${ARG_LINKS})
  if(tests)
    list(TRANSFORM ARG_TEST_AREAS PREPEND molvane_ OUTPUT_VARIABLE receivers)
    molvane_test(molvane_${name}_tests LAYER widgets SOURCES ${tests} LINKS molvane_${name} ${receivers})
  endif()
endfunction()
