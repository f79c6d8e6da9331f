# Shared build helpers.

# Links executables with lld where the compiler can use it: the tests are many executables, and
# lld links them several times faster than the default linker. The device library stays with the
# default linker: linked by lld, the sanitizer build's fuzz target that loads it crashes on start.
option(ZELVO_LLD "Link with lld when it is installed" ON)
if(ZELVO_LLD)
  include(CheckLinkerFlag)
  check_linker_flag(CXX -fuse-ld=lld ZELVO_HAVE_LLD)
  if(ZELVO_HAVE_LLD)
    add_link_options($<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:-fuse-ld=lld>)
  endif()
endif()

# Precompiled headers of the Qt headers most sources include: parsing Qt is most of the cost of
# compiling a source. One is compiled for the libraries and one for the tests; the others reuse
# them. clang only reads what a source uses from it and compiles a source two to three
# times faster; gcc loads all of it for every source and gains nothing, so it is on for clang (the
# sanitizer build). clang refuses a precompiled header made with other code-generation flags, so
# targets with their own flags (hidden visibility, -pthread) compile one of their own.
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  option(ZELVO_PCH "Precompile the common Qt headers" ON)
else()
  option(ZELVO_PCH "Precompile the common Qt headers" OFF)
endif()
set(ZELVO_PCH_DIR ${CMAKE_CURRENT_LIST_DIR}/pch)
if(ZELVO_PCH AND CMAKE_CXX_COMPILER_LAUNCHER)
  # ccache caches sources compiled with a precompiled header only with these sloppinesses.
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_SLOPPINESS=pch_defines,time_macros
    ${CMAKE_CXX_COMPILER_LAUNCHER})
endif()

# _zelvo_pch_host(NAME KIND HEADER LIBS...): the target that compiles a shared precompiled header.
function(_zelvo_pch_host name kind header)
  if(TARGET ${name})
    return()
  endif()
  set(src ${CMAKE_BINARY_DIR}/pch/${name}.cpp)
  if(kind STREQUAL "EXECUTABLE")
    file(CONFIGURE OUTPUT ${src} CONTENT "int main() { return 0; }\n")
    add_executable(${name} ${src})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/pch)
  else()
    file(CONFIGURE OUTPUT ${src} CONTENT "// Holds the precompiled header only.\n")
    add_library(${name} STATIC ${src})
  endif()
  set_target_properties(${name} PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
  target_link_libraries(${name} PRIVATE ${ARGN})
  target_precompile_headers(${name} PRIVATE ${header})
endfunction()

# zelvo_precompile(target...): static and object libraries with default visibility share the
# libraries' precompiled header.
function(zelvo_precompile)
  if(NOT ZELVO_PCH)
    return()
  endif()
  _zelvo_pch_host(zelvo_pch LIBRARY ${ZELVO_PCH_DIR}/ZelvoQt.h Qt6::Widgets)
  foreach(t ${ARGN})
    target_precompile_headers(${t} REUSE_FROM zelvo_pch)
  endforeach()
endfunction()

# zelvo_precompile_own(target...): each target compiles the libraries' header for itself.
function(zelvo_precompile_own)
  if(NOT ZELVO_PCH)
    return()
  endif()
  foreach(t ${ARGN})
    target_precompile_headers(${t} PRIVATE ${ZELVO_PCH_DIR}/ZelvoQt.h)
  endforeach()
endfunction()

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

# Every Qt Test run also writes its log into test-logs/NAME.txt, where scripts/check-skips.sh
# looks for skipped cases after ctest.
set(ZELVO_TEST_LOG_DIR ${CMAKE_BINARY_DIR}/test-logs)
file(MAKE_DIRECTORY ${ZELVO_TEST_LOG_DIR})
# Each test has a registry file of its own: tests run side by side, and a window that closes
# writes its work root there.
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/test-registry)
function(zelvo_test_log_args test out)
  set(${out} -o ${ZELVO_TEST_LOG_DIR}/${test}.txt,txt -o -,txt PARENT_SCOPE)
endfunction()

# zelvo_add_test(NAME SOURCES src... [LIBS lib...]): one Qt Test executable run by CTest on the
# offscreen platform, with the build tree's program folder as its program folder.
function(zelvo_add_test name)
  cmake_parse_arguments(ARG "" "TIMEOUT" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests-bin)
  target_link_libraries(${name} PRIVATE zelvo_testsupport ${ARG_LIBS} Qt6::Test)
  if(ZELVO_PCH)
    _zelvo_pch_host(zelvo_test_pch EXECUTABLE ${ZELVO_PCH_DIR}/ZelvoQtTest.h Qt6::Widgets)
    target_precompile_headers(${name} REUSE_FROM zelvo_test_pch)
  endif()
  zelvo_test_log_args(${name} log_args)
  add_test(NAME ${name} COMMAND ${name} ${log_args})
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 120)
  endif()
  set_tests_properties(${name} PROPERTIES TIMEOUT ${ARG_TIMEOUT}
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;XDG_RUNTIME_DIR=${ZELVO_TEST_RUNTIME_DIR};ZELVO_BUS_FOLDER=${CMAKE_BINARY_DIR}/test-bus;ZELVO_REGISTRY_FILE=${CMAKE_BINARY_DIR}/test-registry/${name}.ini;FOLIVANT_PROGRAM_FOLDER=${ZELVO_PROGRAM_DIR};FOLIVANT_WRITABLE_FOLDER=${CMAKE_BINARY_DIR}/test-writable;ZELVO_SOURCE_DIR=${CMAKE_SOURCE_DIR};ZELVO_TEST_DATA=${CMAKE_SOURCE_DIR}/tests/data;QT_LOGGING_RULES=qt.qpa.*=false")
  if(ZELVO_SANITIZE)
    set_property(TEST ${name} APPEND PROPERTY ENVIRONMENT ${ZELVO_SANITIZER_ENV})
  endif()
endfunction()

# Sanitizer runs stop at the first report, leaks included. The suppressions cover faults inside
# Debian's libraries only, each with its reason beside it. Reports go into sanitizer-logs/, one
# file a process: the programs a test starts report there too, also those it does not wait for,
# and scripts/run-tests.sh fails on any file there. Children that run as another user write
# there as well.
set(ZELVO_SANITIZER_DIR ${CMAKE_SOURCE_DIR}/tests/sanitizers)
set(ZELVO_SANITIZER_LOG_DIR ${CMAKE_BINARY_DIR}/sanitizer-logs)
if(ZELVO_SANITIZE)
  file(MAKE_DIRECTORY ${ZELVO_SANITIZER_LOG_DIR})
  file(CHMOD ${ZELVO_SANITIZER_LOG_DIR} DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE
    GROUP_READ GROUP_WRITE GROUP_EXECUTE WORLD_READ WORLD_WRITE WORLD_EXECUTE)
endif()
set(ZELVO_SANITIZER_LOG log_path=${ZELVO_SANITIZER_LOG_DIR}/report)
set(ZELVO_SANITIZER_ENV
  "ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:check_initialization_order=1:strict_init_order=1:${ZELVO_SANITIZER_LOG}"
  "LSAN_OPTIONS=suppressions=${ZELVO_SANITIZER_DIR}/lsan.supp:print_suppressions=0:${ZELVO_SANITIZER_LOG}"
  "UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1:suppressions=${ZELVO_SANITIZER_DIR}/ubsan.supp:${ZELVO_SANITIZER_LOG}")

# zelvo_module(NAME SOURCE LAYER PROXY): a layer as a library of its own, libNAME.so in the program
# folder (CMAKE_LIBRARY_OUTPUT_DIRECTORY), which the programs open the first time they use it
# (platform/system/Module.h). SOURCE exports the layer's table and nothing else; PROXY, the
# library the programs link in its place, is built after it.
function(zelvo_module name source layer proxy)
  add_library(${name} SHARED ${source})
  set_target_properties(${name} PROPERTIES CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
  target_link_libraries(${name} PRIVATE ${layer})
  target_link_options(${name} PRIVATE -Wl,--exclude-libs,ALL)
  add_dependencies(${proxy} ${name})
endfunction()
