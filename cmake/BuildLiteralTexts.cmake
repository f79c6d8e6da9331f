# Brings the literal-text translations up to date with the sources in a copy, fails when any of
# them lacks a text, and compiles them. Run by the build as a script:
#   cmake -DLUPDATE=… -DLRELEASE=… -DSOURCE_DIR=… -DWORK_DIR=… -DOUT_DIR=… -P BuildLiteralTexts.cmake
# The copies hold what the sources ask for now: a text added, or changed, in the sources appears
# there unfinished until the file in the tree has it (tools/update-literal-texts adds it there). A
# translated text the sources no longer ask for fails too: a tr() lost by mistake would otherwise
# leave its literal untranslated in every language without a word. A text taken out on purpose
# goes from the files in the tree with tools/update-literal-texts.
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
# Without -no-obsolete, so that what left the sources stays in the copies, marked as gone.
execute_process(COMMAND ${LUPDATE} -silent -locations none ${ZELVO_LITERAL_SOURCE_DIRS} -ts ${copies}
  WORKING_DIRECTORY ${SOURCE_DIR} RESULT_VARIABLE failed OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(failed)
  message(FATAL_ERROR "lupdate failed:\n${out}")
endif()

# The source texts of the messages whose translation has the given type: a line for each file,
# or with per_file off a line for each text.
function(messages_of_type type per_file out)
  set(found "")
  set(comments "([ \t\r\n]*<[a-z]*comment>[^<]*</[a-z]*comment>)*")
  foreach(copy ${copies})
    file(READ ${copy} content)
    get_filename_component(name ${copy} NAME)
    string(REGEX MATCHALL
      "<source>[^<]*</source>${comments}[ \t\r\n]*<translation type=\"${type}\""
      entries "${content}")
    foreach(entry ${entries})
      string(REGEX REPLACE "<source>([^<]*)</source>.*" "\\1" text "${entry}")
      if(per_file)
        string(APPEND found "  ${name}: ${text}\n")
      else()
        string(FIND "${found}" "  ${text}\n" seen)
        if(seen EQUAL -1)
          string(APPEND found "  ${text}\n")
        endif()
      endif()
    endforeach()
  endforeach()
  set(${out} "${found}" PARENT_SCOPE)
endfunction()

messages_of_type(unfinished ON untranslated)
if(untranslated)
  message(FATAL_ERROR "Literal texts without a translation (run tools/update-literal-texts, then "
    "translate them in common/lang/literals):\n${untranslated}")
endif()
# lupdate marks them vanished (obsolete in older versions).
messages_of_type(vanished OFF gone)
messages_of_type(obsolete OFF gone_too)
string(APPEND gone "${gone_too}")
if(gone)
  message(FATAL_ERROR "Translated literal texts the sources no longer mark for translation; without "
    "tr() the text shows untranslated in every language. Put the tr() back, or, where the text was "
    "taken out on purpose, run tools/update-literal-texts to take it out of common/lang/literals "
    "too:\n${gone}")
endif()

foreach(copy ${copies})
  get_filename_component(base ${copy} NAME_WE)
  execute_process(COMMAND ${LRELEASE} -silent ${copy} -qm ${OUT_DIR}/${base}.qm
    RESULT_VARIABLE failed OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(failed)
    message(FATAL_ERROR "lrelease failed on ${copy}:\n${out}")
  endif()
endforeach()
