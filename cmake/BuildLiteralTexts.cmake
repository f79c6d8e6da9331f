# Brings the literal-text translations up to date with the sources in a copy, fails when any of
# them lacks a text, and compiles them. Run by the build as a script:
#   cmake -DLUPDATE=… -DLRELEASE=… -DSOURCE_DIR=… -DWORK_DIR=… -DOUT_DIR=… -P BuildLiteralTexts.cmake
# The copies hold what the sources ask for now: a text added, or changed, in the sources appears
# there unfinished until the file in the tree has it (tools/update-literal-texts adds it there).
file(GLOB ts_files ${SOURCE_DIR}/common/lang/literals/*.ts)
if(NOT ts_files)
  message(FATAL_ERROR "No translation files in ${SOURCE_DIR}/common/lang/literals")
endif()
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR} ${OUT_DIR})
set(copies)
foreach(ts ${ts_files})
  get_filename_component(name ${ts} NAME)
  configure_file(${ts} ${WORK_DIR}/${name} COPYONLY)
  list(APPEND copies ${WORK_DIR}/${name})
endforeach()

include(${CMAKE_CURRENT_LIST_DIR}/LiteralTextSources.cmake)
execute_process(COMMAND ${LUPDATE} -silent -locations none -no-obsolete ${ZELVO_LITERAL_SOURCE_DIRS}
    -ts ${copies}
  WORKING_DIRECTORY ${SOURCE_DIR} RESULT_VARIABLE failed OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(failed)
  message(FATAL_ERROR "lupdate failed:\n${out}")
endif()

set(problems "")
foreach(copy ${copies})
  file(READ ${copy} content)
  get_filename_component(name ${copy} NAME)
  # Each unfinished message, by its source text.
  string(REGEX MATCHALL "<source>[^<]*</source>[ \t\r\n]*<translation type=\"unfinished\"" open
    "${content}")
  foreach(entry ${open})
    string(REGEX REPLACE "<source>([^<]*)</source>.*" "\\1" text "${entry}")
    string(APPEND problems "  ${name}: ${text}\n")
  endforeach()
endforeach()
if(problems)
  message(FATAL_ERROR "Literal texts without a translation (run tools/update-literal-texts, then "
    "translate them in common/lang/literals):\n${problems}")
endif()

foreach(copy ${copies})
  get_filename_component(base ${copy} NAME_WE)
  execute_process(COMMAND ${LRELEASE} -silent ${copy} -qm ${OUT_DIR}/${base}.qm
    RESULT_VARIABLE failed OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(failed)
    message(FATAL_ERROR "lrelease failed on ${copy}:\n${out}")
  endif()
endforeach()
