# Draws the contact sheets of an earlier revision of this tool (the "before"
# of a review), from the sources of that revision only:
#   cmake -DSOURCE=<repository> -DREVISION=<git revision> -DDOSSIER=<scratch folder>
#         -P avant_apres.cmake
# leaves the sheets in <scratch folder>/sprites.
find_package(Git REQUIRED)
set(src "${DOSSIER}/src")
file(REMOVE_RECURSE "${src}" "${DOSSIER}/sprites")
file(MAKE_DIRECTORY "${src}")
execute_process(COMMAND "${GIT_EXECUTABLE}" -C "${SOURCE}" archive --format=tar
                        -o "${DOSSIER}/outil.tar" "${REVISION}" outils/sprites
                RESULT_VARIABLE r)
if(NOT r EQUAL 0)
  message(FATAL_ERROR "cannot read outils/sprites at ${REVISION}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E tar xf "${DOSSIER}/outil.tar" WORKING_DIRECTORY "${src}")
# The earlier tool alone, without the game's build around it.
file(WRITE "${src}/CMakeLists.txt"
  "cmake_minimum_required(VERSION 3.16)\nproject(avant LANGUAGES CXX)\n"
  "set(CMAKE_CXX_STANDARD 17)\nfind_package(Qt5 5.15 REQUIRED COMPONENTS Gui)\n"
  "file(GLOB sources outils/sprites/*.cpp)\n"
  "add_executable(outil_sprites \${sources})\ntarget_link_libraries(outil_sprites PRIVATE Qt5::Gui)\n")
execute_process(COMMAND ${CMAKE_COMMAND} -S "${src}" -B "${DOSSIER}/bin" -DCMAKE_BUILD_TYPE=Release
                OUTPUT_QUIET RESULT_VARIABLE r)
if(r EQUAL 0)
  execute_process(COMMAND ${CMAKE_COMMAND} --build "${DOSSIER}/bin" OUTPUT_QUIET RESULT_VARIABLE r)
endif()
if(NOT r EQUAL 0)
  message(FATAL_ERROR "cannot build the sprite tool of ${REVISION}")
endif()
execute_process(COMMAND "${DOSSIER}/bin/outil_sprites" --table "${src}/outils/sprites/table.txt"
                        --sortie "${DOSSIER}/gen"
                        --planches "${DOSSIER}/sprites" RESULT_VARIABLE r)
if(NOT r EQUAL 0)
  message(FATAL_ERROR "the sprite tool of ${REVISION} failed")
endif()
