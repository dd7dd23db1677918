# Builds each fixture library of the layer guard (cmake/layers.cmake) in the build
# folder BINARY: every case but core_only must fail with the guard's message, core_only
# must compile (so a failure is the guard's, not a fixture that cannot compile at all).
#   cmake -DBINARY=<build folder> -DCASES=<case;...> -DJOBS=<n> -P run.cmake
set(failed "")
foreach(case IN LISTS CASES)
  execute_process(COMMAND ${CMAKE_COMMAND} --build ${BINARY} --target layer_fixture_${case} --parallel ${JOBS}
                  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(case STREQUAL "core_only")
    if(NOT result EQUAL 0)
      list(APPEND failed "${case}: does not compile behind the guard:\n${output}")
    endif()
  elseif(result EQUAL 0)
    list(APPEND failed "${case}: compiled behind the guard")
  elseif(NOT output MATCHES "is no header of a model: the core, the models")
    list(APPEND failed "${case}: failed, but not on the guard:\n${output}")
  else()
    message(STATUS "${case}: refused by the guard")
  endif()
endforeach()
if(failed)
  list(JOIN failed "\n" text)
  message(FATAL_ERROR "${text}")
endif()
