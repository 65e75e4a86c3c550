# Draws the contact sheets and the font of an earlier revision of these
# tools (the "before" of a review), from the sources of that revision only:
#   cmake -DSOURCE=<repository> -DREVISION=<git revision> -DDOSSIER=<scratch folder>
#         -P avant_apres.cmake
# leaves the sheets in <scratch folder>/sprites and the glyph pictures in
# <scratch folder>/gen/app/images/police.
find_package(Git REQUIRED)
set(src "${DOSSIER}/src")
# The build goes too: the archive gives its files their commit's time, so
# objects left from another revision would look newer than them.
file(REMOVE_RECURSE "${src}" "${DOSSIER}/bin" "${DOSSIER}/sprites" "${DOSSIER}/gen")
file(MAKE_DIRECTORY "${src}")
execute_process(COMMAND "${GIT_EXECUTABLE}" -C "${SOURCE}" archive --format=tar
                        -o "${DOSSIER}/outil.tar" "${REVISION}" outils/sprites outils/police
                RESULT_VARIABLE r)
if(NOT r EQUAL 0)
  message(FATAL_ERROR "cannot read outils/sprites and outils/police at ${REVISION}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E tar xf "${DOSSIER}/outil.tar" WORKING_DIRECTORY "${src}")
# The earlier tools alone, without the game's build around them (the review
# sheets' own program, planches.cpp, has a main of its own and stays out).
file(WRITE "${src}/CMakeLists.txt"
  "cmake_minimum_required(VERSION 3.16)\nproject(avant LANGUAGES CXX)\n"
  "set(CMAKE_CXX_STANDARD 17)\nfind_package(Qt5 5.15 REQUIRED COMPONENTS Gui)\n"
  "file(GLOB sources outils/sprites/*.cpp)\nlist(FILTER sources EXCLUDE REGEX \"planches[.]cpp$\")\n"
  "add_executable(outil_sprites \${sources})\ntarget_link_libraries(outil_sprites PRIVATE Qt5::Gui)\n"
  "file(GLOB police outils/police/*.cpp)\n"
  "add_executable(police \${police})\ntarget_link_libraries(police PRIVATE Qt5::Gui)\n")
execute_process(COMMAND ${CMAKE_COMMAND} -S "${src}" -B "${DOSSIER}/bin" -DCMAKE_BUILD_TYPE=Release
                OUTPUT_QUIET RESULT_VARIABLE r)
if(r EQUAL 0)
  execute_process(COMMAND ${CMAKE_COMMAND} --build "${DOSSIER}/bin" OUTPUT_QUIET RESULT_VARIABLE r)
endif()
if(NOT r EQUAL 0)
  message(FATAL_ERROR "cannot build the tools of ${REVISION}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
                        "${DOSSIER}/bin/police" latin "${DOSSIER}/gen" "${DOSSIER}/metriques.json"
                OUTPUT_QUIET RESULT_VARIABLE r)
if(NOT r EQUAL 0)
  message(FATAL_ERROR "the font tool of ${REVISION} failed")
endif()
execute_process(COMMAND "${DOSSIER}/bin/outil_sprites" --table "${src}/outils/sprites/table.txt"
                        --sortie "${DOSSIER}/gen"
                        --planches "${DOSSIER}/sprites" RESULT_VARIABLE r)
if(NOT r EQUAL 0)
  message(FATAL_ERROR "the sprite tool of ${REVISION} failed")
endif()
