# Runs the wide glyph step on a few fixture catalogues and checks what it
# writes: the languages offered, exactly the wide characters used (notes
# left out), six pictures of 12 x 13 per character, and a character that no
# font draws reported and left out.
file(REMOVE_RECURSE "${SORTIE}")
execute_process(COMMAND "${POLICE}" larges "${CATALOGUES}" "${LANGUE_JS}" "${SORTIE}" ${SOURCES}
  RESULT_VARIABLE code OUTPUT_VARIABLE sortie ERROR_VARIABLE erreurs)
if(code)
  message(FATAL_ERROR "the tool failed: ${erreurs}")
endif()
if(NOT erreurs MATCHES "no 9 x 9 glyph for 1 characters of ko")
  message(FATAL_ERROR "the missing Hangul was not reported: ${erreurs}")
endif()
file(READ "${SORTIE}/app/i18n/index.js" index)
foreach(attendu
    "var disponibles = [\"en\",\"fr\",\"ja\",\"ko\"];"
    "var cjk = {\"ja\":\"けズポー日本行語！\",\"ko\":\"국시어일정지한\"};")
  string(FIND "${index}" "${attendu}" ou)
  if(ou EQUAL -1)
    message(FATAL_ERROR "index.js lacks ${attendu}:\n${index}")
  endif()
endforeach()
file(GLOB_RECURSE images RELATIVE "${SORTIE}/app/i18n/glyphes" "${SORTIE}/app/i18n/glyphes/*")
list(LENGTH images n)
if(NOT n EQUAL 96)
  message(FATAL_ERROR "${n} glyph pictures instead of 96")
endif()
# 語 (U+8A9E) in jade: a PNG whose header gives 12 x 13.
file(READ "${SORTIE}/app/i18n/glyphes/ja/jade_35486.png" entete LIMIT 24 HEX)
if(NOT entete MATCHES "0000000c0000000d$")
  message(FATAL_ERROR "the picture is not 12 x 13: ${entete}")
endif()
