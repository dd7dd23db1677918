# ccache, with the settings that let a clone at another path reuse the cache. They sit
# on the compiler launcher itself, so they hold however the build is started (scripts,
# a plain `cmake --build`, a preset); environment set while configuring would not.
#   base_dir    paths under the common folder of sources and build are hashed relative
#   hash_dir    off: the working folder (only in debug information) is not hashed
#   sloppiness  precompiled headers and fresh file times of a new clone are accepted
#   ignoreoptions  Qt's test-data folder definitions, which name the clone
find_program(CCACHE_PROGRAM ccache)
find_program(MOLVANE_ENV_PROGRAM env)
if(CCACHE_PROGRAM AND MOLVANE_ENV_PROGRAM)
  file(REAL_PATH "${PROJECT_SOURCE_DIR}" source_dir)
  file(REAL_PATH "${PROJECT_BINARY_DIR}" binary_dir)
  set(base_dir "${source_dir}")
  while(NOT base_dir STREQUAL "/")
    cmake_path(IS_PREFIX base_dir "${binary_dir}" NORMALIZE build_inside)
    if(build_inside)
      break()
    endif()
    cmake_path(GET base_dir PARENT_PATH base_dir)
  endwhile()
  set(ccache_settings
    CCACHE_NOHASHDIR=1
    "CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime"
    # Qt's test library defines the clone's own folders for QFINDTESTDATA, which no
    # test uses (they run on GoogleTest); hashed, they would make every test file miss.
    "CCACHE_IGNOREOPTIONS=-DQT_TESTCASE_BUILDDIR=* -DQT_TESTCASE_SOURCEDIR=*")
  # A base folder of / would make system headers relative too, and differ by depth.
  if(NOT base_dir STREQUAL "/")
    list(APPEND ccache_settings "CCACHE_BASEDIR=${base_dir}")
    # A unity batch includes its files by absolute path, so __FILE__ (test failure
    # messages) and the debug information would carry the clone's path; written
    # relative to the base folder they are the same in every clone.
    add_compile_options(-ffile-prefix-map=${base_dir}/=)
  endif()
  set(CMAKE_CXX_COMPILER_LAUNCHER ${MOLVANE_ENV_PROGRAM} ${ccache_settings} ${CCACHE_PROGRAM})
endif()
