# The layers, held by the build (docs/ARCHITECTURE.md, Layers).
#
# The model files are the files named *_model, *_formulae, *_tables, *_file and
# *_solver, and every file of the areas that one of them includes, directly or through
# another (a header brings along the source of its own name). Each joins its own area's
# model library, molvane_<area>_model, a core-layer library: it links the core and the
# model libraries of the areas its folder names, nothing else.
#
# A core-layer library compiles behind the layer guard, a folder first on its include
# path whose headers stand in for the Qt modules beyond Qt Core and for the window
# toolkit, the platform layer and the shell, each one an #error. A model that includes
# one of them, directly or through any header, fails to compile, and the compiler names
# the chain of includes. Every public header of a Qt module includes its module's
# global header (<QtWidgets/qtwidgetsglobal.h>) first, so that one header stands in for
# the module. The models' link (molvane_models_link) links every core-layer library
# alone: a model that calls a function of a window's source fails there. The fixture
# in cmake/layer_fixture/ shows the guard on every test run (layer_guard_fixture).

set(MOLVANE_LAYER_GUARD ${PROJECT_BINARY_DIR}/layer_guard)

function(_molvane_write_layer_guard)
  set(headers QtGui/qtguiglobal.h QtWidgets/qtwidgetsglobal.h QtPrintSupport/qtprintsupportglobal.h
              QtNetwork/qtnetworkglobal.h)
  foreach(folder forms platform shell)
    file(GLOB names CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/src/${folder}/*.h)
    list(APPEND headers ${names})
  endforeach()
  # A header that is gone leaves no stand-in behind.
  file(GLOB_RECURSE written RELATIVE ${MOLVANE_LAYER_GUARD} ${MOLVANE_LAYER_GUARD}/*)
  foreach(header IN LISTS written)
    if(NOT header IN_LIST headers)
      file(REMOVE ${MOLVANE_LAYER_GUARD}/${header})
    endif()
  endforeach()
  # Written only when it changes, so a configure touches nothing the compiles read.
  foreach(header IN LISTS headers)
    file(CONFIGURE OUTPUT ${MOLVANE_LAYER_GUARD}/${header} CONTENT
         "#error \"${header} is no header of a model: the core, the models, formulae, tables and case-file layouts compile without the widgets (docs/ARCHITECTURE.md, Layers)\"\n")
  endforeach()
endfunction()
_molvane_write_layer_guard()

function(molvane_layer_guard target)
  target_include_directories(${target} BEFORE PRIVATE ${MOLVANE_LAYER_GUARD})
endfunction()

# molvane_find_models(<area> ...): marks each area's model files (the seeds by name and
# what they include from the areas), for molvane_area to put into the model library.
function(molvane_find_models)
  set(seeds "")
  foreach(area IN LISTS ARGN)
    set(folder ${PROJECT_SOURCE_DIR}/src/${area})
    file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${folder} ${folder}/*.cpp ${folder}/*.h)
    foreach(rel IN LISTS files)
      if(rel MATCHES "(^|/)(tests|programs)/")
        continue()
      endif()
      set_property(GLOBAL PROPERTY "MOLVANE_AREA_FILE:${folder}/${rel}" ${area})
      if(rel MATCHES "_(model|formulae|tables|file|solver)\\.(h|cpp)$")
        list(APPEND seeds ${folder}/${rel})
      endif()
    endforeach()
  endforeach()
  set(queue ${seeds})
  foreach(file IN LISTS seeds)
    set_property(GLOBAL PROPERTY "MOLVANE_MODEL_FILE:${file}" TRUE)
  endforeach()
  while(queue)
    list(POP_FRONT queue file)
    molvane_quoted_includes("${file}" next)
    string(REGEX REPLACE "\\.(h|cpp)$" "" stem "${file}")
    foreach(candidate IN LISTS next ITEMS ${stem}.h ${stem}.cpp)
      get_property(in_area GLOBAL PROPERTY "MOLVANE_AREA_FILE:${candidate}" SET)
      get_property(known GLOBAL PROPERTY "MOLVANE_MODEL_FILE:${candidate}" SET)
      if(in_area AND NOT known)
        set_property(GLOBAL PROPERTY "MOLVANE_MODEL_FILE:${candidate}" TRUE)
        list(APPEND queue ${candidate})
      endif()
    endforeach()
  endwhile()
endfunction()

function(molvane_is_model_file file out)
  get_property(model GLOBAL PROPERTY "MOLVANE_MODEL_FILE:${file}" SET)
  set(${out} ${model} PARENT_SCOPE)
endfunction()

# After every library is defined: the program that links the core layer alone, built
# with everything (it is never run).
function(molvane_models_link)
  get_property(libraries GLOBAL PROPERTY MOLVANE_CORE_LAYER_LIBRARIES)
  add_executable(molvane_models_link ${PROJECT_SOURCE_DIR}/cmake/layer_fixture/models_link.cpp)
  target_link_libraries(molvane_models_link PRIVATE ${libraries})
  set_target_properties(molvane_models_link PROPERTIES AUTOMOC OFF UNITY_BUILD OFF)
endfunction()

# The guard itself, on a model-like library per include that must fail and one that must
# compile: cmake/layer_fixture/run.cmake builds each in this build folder.
function(molvane_layer_fixture)
  if(NOT MOLVANE_TESTS)
    return()
  endif()
  set(cases widgets_include gui_include forms_include platform_include through_header core_only)
  foreach(case IN LISTS cases)
    add_library(layer_fixture_${case} OBJECT EXCLUDE_FROM_ALL ${PROJECT_SOURCE_DIR}/cmake/layer_fixture/${case}.cpp)
    target_link_libraries(layer_fixture_${case} PRIVATE molvane_core)
    set_target_properties(layer_fixture_${case} PROPERTIES AUTOMOC OFF UNITY_BUILD OFF)
    # The first error (the guard's) ends the compile: the rest of the header says nothing.
    target_compile_options(layer_fixture_${case} PRIVATE -Wfatal-errors)
    molvane_layer_guard(layer_fixture_${case})
  endforeach()
  add_test(NAME layer_guard_fixture
    COMMAND ${CMAKE_COMMAND} -DBINARY=${PROJECT_BINARY_DIR} "-DCASES=${cases}" -DJOBS=${MOLVANE_ODR_JOBS}
            -P ${PROJECT_SOURCE_DIR}/cmake/layer_fixture/run.cmake)
  # It builds in this build folder, as the one-definition check does: one build at a time.
  set_tests_properties(layer_guard_fixture PROPERTIES RESOURCE_LOCK molvane_build_folder TIMEOUT 600)
endfunction()
