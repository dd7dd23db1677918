# The one-definition check: two different definitions of one class (or inline function)
# in the program fail `ctest`. GCC compares the definitions of all translation units
# only when it links them at once with -flto, so each library's sources are compiled a
# second time for that link alone (molvane_library adds <library>_odr), without
# optimisation, debug information or moc, on precompiled headers of their own (a
# header must be built with the code-generation flags of the files that use it; with
# them the second compile costs about half of what it did), and linked at once with
# -Wodr as an error. The objects are compiled by the build with tests, under its
# parallel limit and from the compiler cache like every other object; the test only
# links them (building first, with as many jobs as the build may use, an object the
# build has not made: MOLVANE_BUILD_JOBS when it configured, as scripts/build sets it,
# else the cores this process may run on).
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
    # A donor's precompiled header counts among its objects.
    list(APPEND objects "$<FILTER:$<TARGET_OBJECTS:${library}>,EXCLUDE,\\.gch$>")
  endforeach()
  # A relocatable link (-r) that stays intermediate code (-flinker-output=rel): the
  # link-time compiler reads and merges every unit, which is where it compares the
  # definitions, and writes the merged code out instead of compiling it to machine
  # code, in about a sixth of the time a shared library's link took. One process.
  set(output ${PROJECT_BINARY_DIR}/molvane_odr_check.o)
  add_custom_command(OUTPUT ${output}
    COMMAND ${CMAKE_CXX_COMPILER} -flto -O0 -g0 -Wodr -Werror=odr -r -flinker-output=rel
            -o ${output} ${objects}
    DEPENDS ${object_libraries} ${objects}
    COMMAND_EXPAND_LISTS VERBATIM
    COMMENT "Comparing the definitions of every library (one-definition check)")
  add_custom_target(molvane_odr_check DEPENDS ${output})
  # Objects the build has not made yet are compiled under its job limit.
  add_test(NAME odr_check
    COMMAND ${CMAKE_COMMAND} --build ${PROJECT_BINARY_DIR} --target molvane_odr_check --parallel ${MOLVANE_ODR_JOBS})
  set_tests_properties(odr_check PROPERTIES TIMEOUT 1800)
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
