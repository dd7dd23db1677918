# The one-definition check: two different definitions of one class (or inline function)
# in the program fail `ctest`. GCC compares the definitions of all translation units
# only when it links them at once with -flto, so each library's sources are compiled a
# second time for that link alone (molvane_library adds <library>_odr), without
# optimisation, debug information or moc, on precompiled headers of their own (a
# header must be built with the code-generation flags of the files that use it; with
# them the second compile costs about half of what it did), and linked into one shared
# library with -Wodr as an error; a shared library may leave symbols open, so nothing
# else is needed. The objects are compiled by the build with tests, under its parallel
# limit and from the compiler cache like every other object; the test only links them,
# in as many parallel jobs as the build may use (MOLVANE_BUILD_JOBS when it configured,
# as scripts/build sets it, else the cores this process may run on).
#
# Compiling the libraries themselves with -flto -ffat-lto-objects would spare the second
# compile (a few percent more compile time, where the second compile costs more than
# half of it again), but GCC's linker plugin then loads a fat archive member twice when
# a link names the archive twice, as CMake's link lines do (multiple definitions), and
# without -fno-lto every executable's link becomes a whole-program optimisation.
if(DEFINED ENV{MOLVANE_BUILD_JOBS} AND "$ENV{MOLVANE_BUILD_JOBS}" MATCHES "^[1-9][0-9]*$")
  set(MOLVANE_ODR_JOBS $ENV{MOLVANE_BUILD_JOBS})
else()
  # nproc counts the cores the process may use (taskset), the host query every core.
  execute_process(COMMAND nproc OUTPUT_VARIABLE MOLVANE_ODR_JOBS OUTPUT_STRIP_TRAILING_WHITESPACE
                  RESULT_VARIABLE nproc_failed)
  if(nproc_failed OR NOT MOLVANE_ODR_JOBS MATCHES "^[1-9][0-9]*$")
    cmake_host_system_information(RESULT MOLVANE_ODR_JOBS QUERY NUMBER_OF_LOGICAL_CORES)
  endif()
endif()

function(molvane_odr_objects target)
  if(NOT MOLVANE_ODR_ENABLED)
    return()
  endif()
  cmake_parse_arguments(ARG "" "LAYER" "SOURCES;LINKS" ${ARGN})
  add_library(${target}_odr OBJECT ${ARG_SOURCES})
  target_include_directories(${target}_odr PRIVATE ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${target}_odr PRIVATE ${ARG_LINKS})
  target_compile_options(${target}_odr PRIVATE -O0 -g0 -flto -fno-fat-lto-objects)
  set_target_properties(${target}_odr PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
  molvane_pch(${target}_odr "${ARG_LAYER}_odr")
  # The same batches as the library itself, so the check meets no clash the library does not.
  molvane_unity(${target}_odr)
  set_property(GLOBAL APPEND PROPERTY MOLVANE_ODR_OBJECT_LIBRARIES ${target}_odr)
endfunction()

# After every library is defined.
function(molvane_odr_check)
  if(NOT MOLVANE_ODR_ENABLED)
    return()
  endif()
  get_property(object_libraries GLOBAL PROPERTY MOLVANE_ODR_OBJECT_LIBRARIES)
  set(objects "")
  foreach(library IN LISTS object_libraries)
    list(APPEND objects $<TARGET_OBJECTS:${library}>)
  endforeach()
  add_library(molvane_odr_check SHARED EXCLUDE_FROM_ALL ${objects})
  set_target_properties(molvane_odr_check PROPERTIES LINKER_LANGUAGE CXX)
  target_link_options(molvane_odr_check PRIVATE -flto=${MOLVANE_ODR_JOBS} -O0 -Wodr -Werror=odr)
  add_test(NAME odr_check
    COMMAND ${CMAKE_COMMAND} --build ${PROJECT_BINARY_DIR} --target molvane_odr_check --parallel ${MOLVANE_ODR_JOBS})
  set_tests_properties(odr_check PROPERTIES TIMEOUT 1800 PROCESSORS ${MOLVANE_ODR_JOBS})
  # The check itself on two libraries that define one class two ways, and on the same
  # two that agree (cmake/odr_fixture).
  if(PROJECT_NAME STREQUAL "MOLVANE")
    foreach(clash ON OFF)
      add_test(NAME odr_check_fixture_clash_${clash}
        COMMAND ${CMAKE_COMMAND} -DBINARY=${PROJECT_BINARY_DIR}/odr_fixture_${clash} -DCLASH=${clash}
                -P ${PROJECT_SOURCE_DIR}/cmake/odr_fixture/run.cmake)
    endforeach()
  endif()
endfunction()
