# Helpers shared by every area folder.

# Precompiled headers: the Qt headers every file of a layer pulls in anyway.
set(MOLVANE_PCH_CORE    ${PROJECT_SOURCE_DIR}/cmake/pch_core.h)
set(MOLVANE_PCH_WIDGETS ${PROJECT_SOURCE_DIR}/cmake/pch_widgets.h)

if(CCACHE_PROGRAM)
  # ccache only reuses objects built against a precompiled header with these.
  set(ENV{CCACHE_SLOPPINESS} "pch_defines,time_macros,include_file_mtime,include_file_ctime")
endif()

function(molvane_pch target layer)
  if(NOT MOLVANE_PCH)
    return()
  endif()
  if(layer STREQUAL "widgets")
    target_precompile_headers(${target} PRIVATE ${MOLVANE_PCH_WIDGETS})
  else()
    target_precompile_headers(${target} PRIVATE ${MOLVANE_PCH_CORE})
  endif()
endfunction()

# molvane_library(<target> LAYER core|widgets SOURCES ... LINKS ...)
# One static library per area folder.
function(molvane_library target)
  cmake_parse_arguments(ARG "" "LAYER" "SOURCES;LINKS" ${ARGN})
  add_library(${target} STATIC ${ARG_SOURCES})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${target} PUBLIC ${ARG_LINKS})
  molvane_pch(${target} "${ARG_LAYER}")
endfunction()

# molvane_test(<target> LAYER core|widgets SOURCES ... LINKS ...)
# One GoogleTest executable per area, run headless on Qt's offscreen platform.
function(molvane_test target)
  cmake_parse_arguments(ARG "" "LAYER" "SOURCES;LINKS" ${ARGN})
  if(NOT MOLVANE_TESTS)
    return()
  endif()
  add_executable(${target} ${ARG_SOURCES})
  target_link_libraries(${target} PRIVATE ${ARG_LINKS} molvane_test_support Qt6::Test GTest::gtest GTest::gmock)
  molvane_pch(${target} "${ARG_LAYER}")
  add_test(NAME ${target} COMMAND ${target})
  set_tests_properties(${target} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8"
    TIMEOUT 900)
endfunction()
