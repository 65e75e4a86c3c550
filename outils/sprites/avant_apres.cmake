# The before/after sheets: the sprite and font tools of REVISION, built apart
# from this build, draw their contact sheets and font specimen; every sheet
# that differs from this build's own is written before above after.
#   cmake -DSOURCE=<repository> -DREVISION=<git revision> -DDOSSIER=<build>/planches
#         -DGENERATEUR=<cmake generator> -DPLANCHES=<outil_planches> -P avant_apres.cmake
# The sheets of this build are DOSSIER/sprites; the result goes to DOSSIER/avant-apres.
execute_process(COMMAND git -C "${SOURCE}" rev-parse --short "${REVISION}^{commit}"
  OUTPUT_VARIABLE rev RESULT_VARIABLE r OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
if(NOT r EQUAL 0)
  message(FATAL_ERROR "${SOURCE} has no git revision ${REVISION}")
endif()
set(avant "${DOSSIER}/avant/${rev}")

function(lancer)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE r)
  if(NOT r EQUAL 0)
    message(FATAL_ERROR "failed: ${ARGN}")
  endif()
endfunction()

if(NOT EXISTS "${avant}/outils/sprites/table.txt")
  file(REMOVE_RECURSE "${avant}")
  file(MAKE_DIRECTORY "${avant}")
  lancer(git -C "${SOURCE}" archive -o "${avant}/outils.tar" "${rev}" outils/sprites outils/police)
  lancer(${CMAKE_COMMAND} -E tar xf outils.tar WORKING_DIRECTORY "${avant}")
endif()
# The two tools alone: each is a plain Qt program.
file(WRITE "${avant}/CMakeLists.txt" "cmake_minimum_required(VERSION 3.16)
project(avant CXX)
set(CMAKE_CXX_STANDARD 17)
set(CMAKE_AUTOMOC OFF)
find_package(Qt5 REQUIRED COMPONENTS Gui)
file(GLOB sprites outils/sprites/*.cpp)
list(FILTER sprites EXCLUDE REGEX \"planches[.]cpp$\")
add_executable(outil_sprites \${sprites})
target_link_libraries(outil_sprites PRIVATE Qt5::Gui)
file(GLOB police outils/police/*.cpp)
add_executable(police \${police})
target_link_libraries(police PRIVATE Qt5::Gui)
")
lancer(${CMAKE_COMMAND} -S "${avant}" -B "${avant}/construction" -G "${GENERATEUR}"
       -DCMAKE_BUILD_TYPE=Release)
lancer(${CMAKE_COMMAND} --build "${avant}/construction")
lancer(${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
       "${avant}/construction/police" latin "${avant}/gen" "${avant}/metriques.json")
lancer("${avant}/construction/outil_sprites" --table "${avant}/outils/sprites/table.txt"
       --sortie "${avant}/gen" --planches "${avant}/planches")
lancer("${PLANCHES}" specimen "${avant}/gen/app/images/police" "${avant}/planches/police.png")
file(REMOVE_RECURSE "${DOSSIER}/avant-apres")
lancer("${PLANCHES}" comparer "${avant}/planches" "${DOSSIER}/sprites" "${DOSSIER}/avant-apres")
