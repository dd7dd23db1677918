# cmake -DBINARY=<dir> -DCLASH=ON|OFF [-DBUILD_TYPE=<type>] -P run.cmake: configures and
# builds the fixture's check at that build type, and fails unless it fails on the clash
# (and passes without it).
execute_process(COMMAND ${CMAKE_COMMAND} -S ${CMAKE_CURRENT_LIST_DIR} -B ${BINARY} -G Ninja -DCLASH=${CLASH}
  "-DCMAKE_BUILD_TYPE=${BUILD_TYPE}"
  RESULT_VARIABLE configured OUTPUT_QUIET)
if(NOT configured EQUAL 0)
  message(FATAL_ERROR "the fixture did not configure")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BINARY} --target molvane_odr_check
  RESULT_VARIABLE built OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(CLASH AND (built EQUAL 0 OR NOT out MATCHES "One Definition Rule"))
  message(FATAL_ERROR "two definitions of one class passed the check:\n${out}")
elseif(NOT CLASH AND NOT built EQUAL 0)
  message(FATAL_ERROR "one definition failed the check:\n${out}")
endif()
