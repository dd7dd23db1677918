# Helpers shared by every area folder.

# Precompiled headers: one per layer, built once by the layer's lowest library and
# reused by every other target of that layer (`REUSE_FROM`). GCC accepts a reused header
# only when every macro defined while it was built is defined the same way in the
# compilation that uses it (extra definitions are fine), so the donor is the library
# with the fewest Qt modules: molvane_core for the core layer, molvane_platform for the
# widgets layer (every widgets target links it). A header the compiler refuses shows
# as a -Winvalid-pch warning (so does one built at another debug-information level).
# With the one-definition check the libraries, donors among them, compile with -flto
# -ffat-lto-objects and their tests without: -flto defines no macro and GCC takes the
# header either way, so one header per layer still serves every target.
set(MOLVANE_PCH_CORE    ${PROJECT_SOURCE_DIR}/cmake/pch_core.h)
set(MOLVANE_PCH_WIDGETS ${PROJECT_SOURCE_DIR}/cmake/pch_widgets.h)

function(molvane_pch target layer)
  if(NOT MOLVANE_PCH)
    return()
  endif()
  get_property(donor GLOBAL PROPERTY MOLVANE_PCH_DONOR_${layer})
  if(donor)
    target_precompile_headers(${target} REUSE_FROM ${donor})
  elseif(layer MATCHES "^widgets")
    target_precompile_headers(${target} PRIVATE ${MOLVANE_PCH_WIDGETS})
    set_property(GLOBAL PROPERTY MOLVANE_PCH_DONOR_${layer} ${target})
  else()
    target_precompile_headers(${target} PRIVATE ${MOLVANE_PCH_CORE})
    set_property(GLOBAL PROPERTY MOLVANE_PCH_DONOR_${layer} ${target})
  endif()
endfunction()

# Unity builds: a target's sources are compiled in batches, so the Qt headers are read
# once per batch instead of once per file. Every file joins a batch; what that asks of a
# file is in docs/ARCHITECTURE.md (Build), why the batches are formed as they are is
# said here. GCC's -Wsubobject-linkage is meant for headers and takes every batched
# file for one.
#
# Batches are formed by what a file includes, not by its place in the list: files that
# reach a widely included header (MOLVANE_UNITY_KEYS, directly or through other headers)
# share batches, a file by the first key it reaches, so a change to one of those headers
# recompiles the batches of the files that include it and not every batch (in list
# order nearly every batch of eight holds one window). Within a kind, batches of
# MOLVANE_UNITY_BATCH in path order.
#
# The windows and their tests (the files that reach the window base, the first key)
# come in batches of at most MOLVANE_UNITY_WINDOW_BATCH, evened out (thirty files make
# two batches of fifteen, not of twenty-four and six): a change to the window base or to
# anything it includes recompiles every one of them anyway, and in batches three times
# as large a third as many steps rerun (most targets' windows fit one batch of 24). A
# change to one window's file recompiles its larger batch: about 3 s a file (a batch of 23 window
# tests took 72 s on one core of the shared build machine); configure with
# -DMOLVANE_UNITY_WINDOW_BATCH=8, or -DMOLVANE_UNITY=OFF, while working on one window.
#
# The first MOLVANE_UNITY_KINDS keys name kinds of their own; the others (the palettes,
# the settings in force, then the core's most used headers) only order the files within
# a kind, so their users fill a few of its batches and no part-filled batch is added for
# them (as kinds of their own they added sixteen batches to the build and saved fewer
# steps than they cost). Files sort by the keys they reach, the earlier keys first, so
# an earlier key's users lie closer together than a later one's. Of the orders tried,
# this one spared the most steps over these headers: the settings first, then the unit
# routines and the display format's type, which fewer files reach and which a later
# place scatters over more batches than it saves the others.
set(MOLVANE_UNITY_KEYS src/forms/form.h src/core/program_context.h src/core/graphics_palette.h
                       src/core/current_settings.h src/core/settings.h src/core/units.h
                       src/core/show_format.h src/core/quantity.h src/core/number_format.h
                       src/core/solve_status.h src/core/colour.h src/core/surface.h
                       src/core/case_file.h src/core/graph_scheme.h src/core/save_result.h
                       src/core/prompter.h)
set(MOLVANE_UNITY_KINDS 2)
set(MOLVANE_UNITY_WINDOW_BATCH 24 CACHE STRING "Source files per unity batch of the windows and their tests")
set(MOLVANE_INCLUDE_ROOTS ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tests ${PROJECT_SOURCE_DIR})

# The project's files `file` includes by quoted name, as the compiler finds them (its own
# folder first, then the include roots), remembered per file for the rest of the
# configure run. The batches and the layers (cmake/layers.cmake) both follow them.
function(molvane_quoted_includes file out)
  get_property(known GLOBAL PROPERTY "MOLVANE_INCLUDES:${file}" SET)
  get_property(found GLOBAL PROPERTY "MOLVANE_INCLUDES:${file}")
  if(NOT known AND EXISTS "${file}")
    file(STRINGS "${file}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    cmake_path(GET file PARENT_PATH here)
    foreach(line IN LISTS lines)
      string(REGEX REPLACE "^[^\"]*\"([^\"]+)\".*$" "\\1" name "${line}")
      foreach(dir IN LISTS here MOLVANE_INCLUDE_ROOTS)
        if(EXISTS "${dir}/${name}")
          cmake_path(SET path NORMALIZE "${dir}/${name}")
          list(APPEND found "${path}")
          break()
        endif()
      endforeach()
    endforeach()
    set_property(GLOBAL PROPERTY "MOLVANE_INCLUDES:${file}" "${found}")
  endif()
  set(${out} "${found}" PARENT_SCOPE)
endfunction()

# The keys (indexes into MOLVANE_UNITY_KEYS) a file reaches through its quoted includes,
# remembered per file for the rest of the configure run.
function(_molvane_reached_keys file out)
  get_property(known GLOBAL PROPERTY "MOLVANE_REACH:${file}" SET)
  if(known)
    get_property(keys GLOBAL PROPERTY "MOLVANE_REACH:${file}")
    set(${out} "${keys}" PARENT_SCOPE)
    return()
  endif()
  # Marked before the walk, so an include cycle ends here.
  set_property(GLOBAL PROPERTY "MOLVANE_REACH:${file}" "")
  set(keys "")
  molvane_quoted_includes("${file}" included)
  foreach(found IN LISTS included)
    foreach(key IN LISTS MOLVANE_UNITY_KEYS)
      if(found STREQUAL "${PROJECT_SOURCE_DIR}/${key}")
        list(FIND MOLVANE_UNITY_KEYS ${key} i)
        list(APPEND keys ${i})
      endif()
    endforeach()
    _molvane_reached_keys("${found}" more)
    list(APPEND keys ${more})
  endforeach()
  list(REMOVE_DUPLICATES keys)
  list(SORT keys COMPARE NATURAL)
  set_property(GLOBAL PROPERTY "MOLVANE_REACH:${file}" "${keys}")
  set(${out} "${keys}" PARENT_SCOPE)
endfunction()

function(molvane_unity target)
  if(NOT MOLVANE_UNITY)
    return()
  endif()
  get_target_property(sources ${target} SOURCES)
  get_target_property(folder ${target} SOURCE_DIR)
  set(kinds "")
  foreach(src IN LISTS sources)
    if(NOT src MATCHES "\\.cpp$")
      continue()
    endif()
    cmake_path(ABSOLUTE_PATH src BASE_DIRECTORY "${folder}" NORMALIZE OUTPUT_VARIABLE path)
    get_source_file_property(skip "${path}" SKIP_UNITY_BUILD_INCLUSION)
    if(skip)
      continue()
    endif()
    # The first key reached names the kind, if it is one of the kinds' keys.
    _molvane_reached_keys("${path}" keys)
    set(kind "k")
    if(NOT keys STREQUAL "")
      list(GET keys 0 first)
      if(first LESS MOLVANE_UNITY_KINDS)
        set(kind "k${first}")
      endif()
    endif()
    list(APPEND kinds ${kind})
    # Within a kind, files that reach the same further keys come next to each other,
    # so those keys' users fill a few of the kind's batches instead of touching most.
    # One letter a key ("A" the first), so the keys sort as a word does.
    set(order "")
    foreach(i IN LISTS keys)
      math(EXPR code "65 + ${i}")
      string(ASCII ${code} letter)
      string(APPEND order "${letter}")
    endforeach()
    list(APPEND files_${kind} "${order}|${path}")
  endforeach()
  list(REMOVE_DUPLICATES kinds)
  foreach(kind IN LISTS kinds)
    list(SORT files_${kind})
    list(TRANSFORM files_${kind} REPLACE "^[^|]*\\|" "")
    set(size ${MOLVANE_UNITY_BATCH})
    if(kind STREQUAL "k0")
      # As few batches as the window batch size allows, of (nearly) equal size.
      list(LENGTH files_${kind} count)
      math(EXPR batches "(${count} + ${MOLVANE_UNITY_WINDOW_BATCH} - 1) / ${MOLVANE_UNITY_WINDOW_BATCH}")
      math(EXPR size "(${count} + ${batches} - 1) / ${batches}")
    endif()
    set(n 0)
    foreach(path IN LISTS files_${kind})
      math(EXPR batch "${n} / ${size}")
      set_source_files_properties("${path}" TARGET_DIRECTORY ${target} PROPERTIES UNITY_GROUP "${kind}_${batch}")
      math(EXPR n "${n} + 1")
    endforeach()
  endforeach()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
  endif()
endfunction()

# molvane_library(<target> LAYER core|widgets SOURCES ... LINKS ...)
# A library of a layer: an object library, whose objects every program that uses it
# links directly. A core-layer library (the core and the areas' model libraries) compiles
# behind the layer guard (cmake/layers.cmake): no widget, window-toolkit, platform or
# shell header reaches it. There is no archive step: a change to a header that every
# library includes reruns the compiles that need it and the programs' links, not an
# archive per library as well. A program links every object of the libraries it uses
# (an archive gave the linker only the members something referenced), so each object
# must link wherever its library does.
function(molvane_library target)
  cmake_parse_arguments(ARG "" "LAYER" "SOURCES;LINKS" ${ARGN})
  add_library(${target} OBJECT ${ARG_SOURCES})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${target} PUBLIC ${ARG_LINKS})
  molvane_pch(${target} "${ARG_LAYER}")
  molvane_unity(${target})
  molvane_odr_library(${target})
  if(ARG_LAYER STREQUAL "core")
    molvane_layer_guard(${target})
    set_property(GLOBAL APPEND PROPERTY MOLVANE_CORE_LAYER_LIBRARIES ${target})
  endif()
endfunction()

# Test code is optimized for a short build rather than for speed: in an optimized build
# a test batch compiles at -Og in a third of the time -O2 takes (most of a cold build is
# the tests), while the tests spend their time in the libraries, which keep the build
# type's optimization. -Og keeps the libraries' precompiled headers usable (-O0 would
# not: a header precompiled with optimization is refused without it).
function(molvane_test_optimization target)
  target_compile_options(${target} PRIVATE $<$<CONFIG:RelWithDebInfo,Release,MinSizeRel>:-Og>)
endfunction()

# molvane_test(<target> LAYER core|widgets [SHARDS n] SOURCES ... LINKS ...)
# One GoogleTest executable per area, run headless on Qt's offscreen platform; a long
# one in n shards that CTest runs in parallel.
function(molvane_test target)
  cmake_parse_arguments(ARG "" "LAYER;SHARDS" "SOURCES;LINKS" ${ARGN})
  if(NOT MOLVANE_TESTS)
    return()
  endif()
  add_executable(${target} ${ARG_SOURCES})
  # Tests keep their warnings as warnings (MOLVANE_WERROR is for what ships).
  set_target_properties(${target} PROPERTIES COMPILE_WARNING_AS_ERROR OFF)
  molvane_test_optimization(${target})
  target_link_libraries(${target} PRIVATE ${ARG_LINKS} molvane_test_support Qt6::Test GTest::gtest GTest::gmock)
  molvane_pch(${target} "${ARG_LAYER}")
  molvane_unity(${target})
  if(ARG_SHARDS GREATER 1)
    # A long executable runs as shards side by side (GoogleTest's own sharding). Its
    # shards start first where CTest has no times on record yet (a fresh clone), so
    # the short programs fill the cores at the end rather than a long shard alone.
    math(EXPR last "${ARG_SHARDS} - 1")
    foreach(i RANGE ${last})
      add_test(NAME ${target}_${i} COMMAND ${target})
      set_tests_properties(${target}_${i} PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8;GTEST_TOTAL_SHARDS=${ARG_SHARDS};GTEST_SHARD_INDEX=${i}"
        COST 100 TIMEOUT 1800)
    endforeach()
  else()
    add_test(NAME ${target} COMMAND ${target})
    set_tests_properties(${target} PROPERTIES
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8"
      TIMEOUT 1800)
  endif()
endfunction()

# Every target defined in `folder` and the folders below it.
function(molvane_all_targets folder out)
  get_property(targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subfolders DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
  foreach(sub IN LISTS subfolders)
    molvane_all_targets(${sub} more)
    list(APPEND targets ${more})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

# CMake links the objects of an object library only into a target that names it
# itself, not into one that reaches it through another library (a test names its
# area's library, which names the forms, the platform and the core). At the end of the
# top folder, when every target exists, each program and shared library is linked
# directly to every object library it reaches through its links.

# The object libraries `target` reaches through the links of the project's own
# targets (imported ones, Qt's and the like, hold none).
function(molvane_object_closure target out)
  set(seen "")
  set(queue ${target})
  while(queue)
    list(POP_FRONT queue current)
    get_target_property(links ${current} LINK_LIBRARIES)
    get_target_property(interface ${current} INTERFACE_LINK_LIBRARIES)
    foreach(link IN LISTS links interface)
      # A link made from another folder is framed by "::@(folder)" items; a private
      # link of a library reaches its users as $<LINK_ONLY:...>.
      string(REGEX REPLACE "^\\$<LINK_ONLY:([^>]+)>$" "\\1" link "${link}")
      if(link MATCHES "^::@" OR NOT TARGET "${link}" OR link IN_LIST seen)
        continue()
      endif()
      get_target_property(imported ${link} IMPORTED)
      if(imported)
        continue()
      endif()
      list(APPEND seen ${link})
      list(APPEND queue ${link})
    endforeach()
  endwhile()
  set(objects "")
  foreach(library IN LISTS seen)
    get_target_property(type ${library} TYPE)
    if(type STREQUAL "OBJECT_LIBRARY")
      list(APPEND objects ${library})
    endif()
  endforeach()
  set(${out} ${objects} PARENT_SCOPE)
endfunction()

function(molvane_link_object_closures)
  molvane_all_targets(${PROJECT_SOURCE_DIR} targets)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(NOT type MATCHES "^(EXECUTABLE|SHARED_LIBRARY|MODULE_LIBRARY)$")
      continue()
    endif()
    molvane_object_closure(${target} objects)
    get_target_property(direct ${target} LINK_LIBRARIES)
    foreach(library IN LISTS objects)
      if(NOT library IN_LIST direct)
        target_link_libraries(${target} PRIVATE ${library})
      endif()
    endforeach()
  endforeach()
endfunction()
cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL molvane_link_object_closures)
