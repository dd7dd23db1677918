# The one-definition check: two different definitions of one class (or inline function)
# in the program fail `ctest`. GCC compares the definitions of all translation units
# only when it links them at once with -flto. With the check on, the libraries of
# molvane_library compile with -flto -ffat-lto-objects: each object holds intermediate
# code beside its machine code (a few percent more compile time, where compiling every
# library a second time for the check cost a third of the libraries' compile again),
# the programs link the machine code as they would without the check (below), and the
# check links every library's objects at once (each object once) with -Wodr as an
# error. The precompiled headers serve both: -flto defines no macro, so a
# test compiled without it takes its layer's header built by a library with it.
#
# The intermediate code is what the compiler keeps after its early optimisations, so the
# check sees a class wherever it survives them: in a function's signature, as a member
# or base, in a variable that lives on, in an inline function that was not inlined. A
# small class used only inside function bodies, its inline members inlined, can vanish
# from a unit; such a clash shares no code in the program as built.
#
# The objects are the build's own, under its parallel limit and from the compiler cache;
# the test only links them (building first, with as many jobs as the build may use, an
# object the build has not made: MOLVANE_BUILD_JOBS when it configured, as scripts/build
# sets it, else the cores this process may run on).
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

# Every ordinary link stays an ordinary link of the machine code: -fno-lto leaves GCC's
# linker plugin out, which would make it a whole-program optimisation. The libraries are
# object libraries (molvane_library), so no archive holds intermediate code: the
# programs take the objects themselves, and the linker reads their machine code.
if(MOLVANE_ODR_ENABLED)
  add_link_options(-fno-lto)
endif()

# A library whose definitions the check compares: its objects carry intermediate code
# beside their machine code.
function(molvane_odr_library target)
  if(NOT MOLVANE_ODR_ENABLED)
    return()
  endif()
  target_compile_options(${target} PRIVATE -flto -ffat-lto-objects)
  set_property(GLOBAL APPEND PROPERTY MOLVANE_ODR_LIBRARIES ${target})
endfunction()

# After every library is defined.
function(molvane_odr_check)
  if(NOT MOLVANE_ODR_ENABLED)
    return()
  endif()
  get_property(libraries GLOBAL PROPERTY MOLVANE_ODR_LIBRARIES)
  set(objects "")
  # Each library's objects, each once.
  foreach(library IN LISTS libraries)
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
    DEPENDS ${libraries} ${objects}
    COMMAND_EXPAND_LISTS VERBATIM
    COMMENT "Comparing the definitions of every library (one-definition check)")
  add_custom_target(molvane_odr_check DEPENDS ${output})
  # Objects the build has not made yet are compiled under its job limit.
  add_test(NAME odr_check
    COMMAND ${CMAKE_COMMAND} --build ${PROJECT_BINARY_DIR} --target molvane_odr_check --parallel ${MOLVANE_ODR_JOBS})
  # Another test that builds in this folder (the layer guard's fixture) waits its turn.
  set_tests_properties(odr_check PROPERTIES TIMEOUT 1800 RESOURCE_LOCK molvane_build_folder)
  # The check itself on two libraries that define one class two ways, and on the same
  # two that agree (cmake/odr_fixture), compiled at the build's optimisation.
  if(PROJECT_NAME STREQUAL "MOLVANE")
    foreach(clash ON OFF)
      add_test(NAME odr_check_fixture_clash_${clash}
        COMMAND ${CMAKE_COMMAND} -DBINARY=${PROJECT_BINARY_DIR}/odr_fixture_${clash} -DCLASH=${clash}
                -DBUILD_TYPE=${CMAKE_BUILD_TYPE} -P ${PROJECT_SOURCE_DIR}/cmake/odr_fixture/run.cmake)
    endforeach()
  endif()
endfunction()
