# fanalis_ecrire_si_change(<file> <text>): writes the file only when its text
# changes, so that what depends on it is rebuilt only then.
function(fanalis_ecrire_si_change fichier texte)
  set(ancien "")
  if(EXISTS "${fichier}")
    file(READ "${fichier}" ancien)
  endif()
  if(NOT ancien STREQUAL texte)
    file(WRITE "${fichier}" "${texte}")
  endif()
endfunction()
