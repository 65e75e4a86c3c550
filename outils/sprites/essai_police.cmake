# The font metrics reach the atlas module as they are: with --police the JSON
# object becomes the `police` member verbatim, without it `police` is null,
# and a file that is not a JSON object stops the build.
#   cmake -DOUTIL=<tool> -DTABLE=<table.txt> -DDOSSIER=<scratch folder> -P essai_police.cmake
set(police "{\"haut\": 4, \"avances\": {\"65\": 8, \"32\": 4}, \"styles\": [\"blanc\", \"ambre\"]}")
file(REMOVE_RECURSE "${DOSSIER}")
file(MAKE_DIRECTORY "${DOSSIER}")
file(WRITE "${DOSSIER}/police.json" "${police}\n")
file(WRITE "${DOSSIER}/faux.json" "[1, 2]\n")

execute_process(COMMAND "${OUTIL}" --table "${TABLE}" --sortie "${DOSSIER}/avec"
                --police "${DOSSIER}/police.json" RESULT_VARIABLE r)
file(READ "${DOSSIER}/avec/app/ecran/sprites.js" js)
string(FIND "${js}" "police: ${police}\n" trouve)
if(NOT r EQUAL 0 OR trouve EQUAL -1)
  message(FATAL_ERROR "the metrics are not the police member verbatim")
endif()

execute_process(COMMAND "${OUTIL}" --table "${TABLE}" --sortie "${DOSSIER}/sans" RESULT_VARIABLE r)
file(READ "${DOSSIER}/sans/app/ecran/sprites.js" js)
string(FIND "${js}" "police: null\n" trouve)
if(NOT r EQUAL 0 OR trouve EQUAL -1)
  message(FATAL_ERROR "without metrics police is not null")
endif()

execute_process(COMMAND "${OUTIL}" --table "${TABLE}" --sortie "${DOSSIER}/faux"
                --police "${DOSSIER}/faux.json" RESULT_VARIABLE r ERROR_QUIET)
if(r EQUAL 0)
  message(FATAL_ERROR "metrics that are not a JSON object were accepted")
endif()
file(REMOVE_RECURSE "${DOSSIER}")
