# The one-definition check: two different definitions of one class (or inline function)
# in the program fail `ctest`. GCC compares the definitions of all translation units
# only when it links them at once with -flto, so each library's sources are compiled a
# second time for that link alone (molvane_library adds <library>_odr), without
# optimisation, debug information or moc (cheap), and linked into one shared library
# with -Wodr as an error; a shared library may leave symbols open, so nothing else is
# needed. It is built by the test, not by every build.
function(molvane_odr_objects target)
  if(NOT MOLVANE_ODR_ENABLED)
    return()
  endif()
  cmake_parse_arguments(ARG "" "" "SOURCES;LINKS" ${ARGN})
  add_library(${target}_odr OBJECT EXCLUDE_FROM_ALL ${ARG_SOURCES})
  target_include_directories(${target}_odr PRIVATE ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${target}_odr PRIVATE ${ARG_LINKS})
  target_compile_options(${target}_odr PRIVATE -O0 -g0 -flto -fno-fat-lto-objects)
  set_target_properties(${target}_odr PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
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
  target_link_options(molvane_odr_check PRIVATE -flto -O0 -Wodr -Werror=odr)
  add_test(NAME odr_check
    COMMAND ${CMAKE_COMMAND} --build ${PROJECT_BINARY_DIR} --target molvane_odr_check)
  set_tests_properties(odr_check PROPERTIES TIMEOUT 1800)
endfunction()
