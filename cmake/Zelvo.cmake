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

# Tests get a runtime folder of their own, so a Folivant the developer has open (which holds the
# single-instance lock in the user's runtime folder) never turns a test's program start into a
# silent "already running".
set(ZELVO_TEST_RUNTIME_DIR ${CMAKE_BINARY_DIR}/test-runtime)
file(MAKE_DIRECTORY ${ZELVO_TEST_RUNTIME_DIR})
file(CHMOD ${ZELVO_TEST_RUNTIME_DIR} DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)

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
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;XDG_RUNTIME_DIR=${ZELVO_TEST_RUNTIME_DIR};ZELVO_BUS_FOLDER=${CMAKE_BINARY_DIR}/test-bus;ZELVO_REGISTRY_FILE=${CMAKE_BINARY_DIR}/test-registry.ini;FOLIVANT_PROGRAM_FOLDER=${ZELVO_PROGRAM_DIR};FOLIVANT_WRITABLE_FOLDER=${CMAKE_BINARY_DIR}/test-writable;ZELVO_SOURCE_DIR=${CMAKE_SOURCE_DIR};ZELVO_TEST_DATA=${CMAKE_SOURCE_DIR}/tests/data;QT_LOGGING_RULES=qt.qpa.*=false")
  if(ZELVO_SANITIZE)
    set_property(TEST ${name} APPEND PROPERTY ENVIRONMENT ${ZELVO_SANITIZER_ENV})
  endif()
endfunction()

# Sanitizer runs stop at the first report, leaks included. The suppressions cover faults inside
# Debian's libraries only, each with its reason beside it.
set(ZELVO_SANITIZER_DIR ${CMAKE_SOURCE_DIR}/tests/sanitizers)
set(ZELVO_SANITIZER_ENV
  "ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:check_initialization_order=1:strict_init_order=1"
  "LSAN_OPTIONS=suppressions=${ZELVO_SANITIZER_DIR}/lsan.supp:print_suppressions=0"
  "UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1:suppressions=${ZELVO_SANITIZER_DIR}/ubsan.supp")
