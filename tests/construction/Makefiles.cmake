# The program built from scratch with the Makefiles generator, as
# `cmake -S . -B build && cmake --build build` does with CMake's default: a
# step that reaches a file made in another folder needs a target-level
# dependency there, which Ninja forgives and Make does not.
#   cmake -DSOURCE=<tree> -DDOSSIER=<scratch folder> -P Makefiles.cmake
file(REMOVE_RECURSE "${DOSSIER}")
execute_process(COMMAND "${CMAKE_COMMAND}" -S "${SOURCE}" -B "${DOSSIER}" -G "Unix Makefiles"
                        -DCMAKE_BUILD_TYPE=RelWithDebInfo
                RESULT_VARIABLE code OUTPUT_QUIET)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "configuring with Unix Makefiles failed (${code})")
endif()
execute_process(COMMAND "${CMAKE_COMMAND}" --build "${DOSSIER}" --target fanalis --parallel 2
                RESULT_VARIABLE code OUTPUT_VARIABLE sortie ERROR_VARIABLE sortie)
if(NOT code EQUAL 0)
  string(REGEX MATCHALL "[^\n]*(Error|No rule)[^\n]*" fautes "${sortie}")
  string(REPLACE ";" "\n" fautes "${fautes}")
  message(FATAL_ERROR "building with Unix Makefiles failed (${code}):\n${fautes}")
endif()
file(REMOVE_RECURSE "${DOSSIER}")
message(STATUS "the program builds with Unix Makefiles")
