# The resource blob: every file under app/ and hote/qml/, plus every file that
# the asset tools generate under ${FANALIS_GEN}, packed by rcc into one binary
# blob that the object library `fanalis_ressources` embeds and registers before
# main() runs.
#
# An asset tool declares what it generates with fanalis_generer(); the blob is
# rebuilt whenever a source file or a tool's output changes.

include("${CMAKE_CURRENT_LIST_DIR}/EcrireSiChange.cmake")

define_property(GLOBAL PROPERTY FANALIS_GENERATIONS
  BRIEF_DOCS "stamps of the asset generation steps"
  FULL_DOCS "each asset tool's custom command output that the blob depends on")
define_property(GLOBAL PROPERTY FANALIS_ETAPES
  BRIEF_DOCS "targets of the asset generation steps"
  FULL_DOCS "the target that runs each asset tool, built before the blob")

# fanalis_generer(NOM <name> OUTIL <tool target> [ARGUMENTS ...] [DEPENDS ...])
# Runs the tool at build time with its arguments (the folder ${FANALIS_GEN} is
# the usual target of its writes) and records a stamp the blob depends on.
function(fanalis_generer)
  cmake_parse_arguments(G "" "NOM;OUTIL" "ARGUMENTS;DEPENDS" ${ARGN})
  set(stamp "${CMAKE_BINARY_DIR}/generations/${G_NOM}.stamp")
  add_custom_command(
    OUTPUT "${stamp}"
    COMMAND ${CMAKE_COMMAND} -E make_directory "${CMAKE_BINARY_DIR}/generations"
    COMMAND $<TARGET_FILE:${G_OUTIL}> ${G_ARGUMENTS}
    COMMAND ${CMAKE_COMMAND} -E touch "${stamp}"
    DEPENDS ${G_OUTIL} ${G_DEPENDS}
    COMMENT "Generating assets: ${G_NOM}"
    VERBATIM)
  add_custom_target(generation_${G_NOM} DEPENDS "${stamp}")
  set_property(GLOBAL APPEND PROPERTY FANALIS_GENERATIONS "${stamp}")
  set_property(GLOBAL APPEND PROPERTY FANALIS_ETAPES generation_${G_NOM})
endfunction()

# fanalis_ressources([GEN <folder>...] [SANS <regex>] [STAMPS <file>...])
# The generated files are those of ${FANALIS_GEN}, or of the GEN folders (a
# cross build takes them from a native build), less those matching SANS.
function(fanalis_ressources)
  cmake_parse_arguments(R "" "SANS" "GEN;STAMPS" ${ARGN})
  get_property(stamps GLOBAL PROPERTY FANALIS_GENERATIONS)
  list(APPEND stamps ${R_STAMPS})
  if(NOT R_GEN)
    set(R_GEN "${FANALIS_GEN}")
  endif()
  string(REPLACE ";" "|" gens "${R_GEN}")
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
    "${CMAKE_SOURCE_DIR}/app/*" "${CMAKE_SOURCE_DIR}/hote/qml/*")
  set(qrc "${CMAKE_BINARY_DIR}/fanalis.qrc")
  set(rcc "${CMAKE_BINARY_DIR}/fanalis.rcc")
  add_custom_command(
    OUTPUT "${rcc}"
    COMMAND ${CMAKE_COMMAND}
      -DSOURCE=${CMAKE_SOURCE_DIR} "-DGEN=${gens}" "-DSANS=${R_SANS}" -DQRC=${qrc}
      -P "${CMAKE_SOURCE_DIR}/cmake/EcrireQrc.cmake"
    COMMAND Qt5::rcc --binary -o "${rcc}" "${qrc}"
    DEPENDS ${sources} ${stamps} "${CMAKE_SOURCE_DIR}/cmake/EcrireQrc.cmake"
      "${CMAKE_SOURCE_DIR}/cmake/EcrireSiChange.cmake"
    COMMENT "Packing the resource blob"
    VERBATIM)
  add_custom_target(blob DEPENDS "${rcc}")
  # A stamp made in another folder is a plain file to the Makefiles generator,
  # with no rule to make it there: the steps that make them run first.
  # (A cross build has no steps of its own: a native build made its stamps.)
  get_property(etapes GLOBAL PROPERTY FANALIS_ETAPES)
  if(etapes)
    add_dependencies(blob ${etapes})
  endif()

  set(FANALIS_RCC "${rcc}")
  configure_file("${CMAKE_SOURCE_DIR}/cmake/ressources.cpp.in"
    "${CMAKE_BINARY_DIR}/ressources.cpp" @ONLY)
  add_library(fanalis_ressources OBJECT "${CMAKE_BINARY_DIR}/ressources.cpp")
  target_link_libraries(fanalis_ressources PUBLIC Qt5::Core)
  set_source_files_properties("${CMAKE_BINARY_DIR}/ressources.cpp"
    PROPERTIES OBJECT_DEPENDS "${rcc}")
  add_dependencies(fanalis_ressources blob)
endfunction()
