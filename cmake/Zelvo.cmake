# Shared build helpers.

# zelvo_ship(TARGET file... [DEST subdir]): copies files the program reads at run time into the
# program folder whenever they change.
function(zelvo_ship target)
  cmake_parse_arguments(ARG "" "DEST" "FILES" ${ARGN})
  set(dest ${ZELVO_PROGRAM_DIR})
  if(ARG_DEST)
    set(dest ${ZELVO_PROGRAM_DIR}/${ARG_DEST})
  endif()
  foreach(f ${ARG_FILES})
    get_filename_component(name ${f} NAME)
    get_filename_component(abs ${f} ABSOLUTE)
    add_custom_command(OUTPUT ${dest}/${name}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${dest}
      COMMAND ${CMAKE_COMMAND} -E copy_if_different ${abs} ${dest}/${name}
      DEPENDS ${abs} VERBATIM)
    list(APPEND outputs ${dest}/${name})
  endforeach()
  string(MAKE_C_IDENTIFIER "${target}_${ARG_DEST}_${ARG_FILES}" tname)
  add_custom_target(ship_${tname} ALL DEPENDS ${outputs})
  add_dependencies(${target} ship_${tname})
endfunction()

# zelvo_add_test(NAME SOURCES src... [LIBS lib...]): one Qt Test executable run by CTest on the
# offscreen platform, with the build tree's program folder as its program folder.
function(zelvo_add_test name)
  cmake_parse_arguments(ARG "" "TIMEOUT" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests-bin)
  target_link_libraries(${name} PRIVATE zelvo_testsupport ${ARG_LIBS} Qt6::Test)
  add_test(NAME ${name} COMMAND ${name})
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 120)
  endif()
  set_tests_properties(${name} PROPERTIES TIMEOUT ${ARG_TIMEOUT}
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;ZELVO_BUS_FOLDER=${CMAKE_BINARY_DIR}/test-bus;ZELVO_REGISTRY_FILE=${CMAKE_BINARY_DIR}/test-registry.ini;FOLIVANT_PROGRAM_FOLDER=${ZELVO_PROGRAM_DIR};FOLIVANT_WRITABLE_FOLDER=${CMAKE_BINARY_DIR}/test-writable;ZELVO_SOURCE_DIR=${CMAKE_SOURCE_DIR};ZELVO_TEST_DATA=${CMAKE_SOURCE_DIR}/tests/data;QT_LOGGING_RULES=qt.qpa.*=false")
endfunction()
