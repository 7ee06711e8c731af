# Runs lrelease on the catalogue and fails unless every entry is finished: no
# unfinished and no untranslated text.
execute_process(COMMAND ${LRELEASE} ${TS} -qm ${OUT}
                OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
message("${out}${err}")
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "lrelease failed")
endif()
if(NOT "${out}${err}" MATCHES "Generated [0-9]+ translation\\(s\\) \\([0-9]+ finished and 0 unfinished\\)")
  message(FATAL_ERROR "lrelease reports unfinished translations")
endif()
if("${out}${err}" MATCHES "Ignored|untranslated|obsolete|vanished")
  message(FATAL_ERROR "lrelease reports untranslated or left-over texts")
endif()
