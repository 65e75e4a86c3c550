#!/bin/bash
# The real program with the fake provider and an empty cloud folder: the first
# start finds no cloud file (no read line), writes the save once and resends
# the counters; the second start reads the copy and, with nothing changed,
# writes nothing. Both show the title in the player's presence.
source "$(dirname "$0")/programme.bash"
export FANALIS_FAUX_NUAGE="$travail/nuage"
lignes() { grep -c "^FANALIS_PLATEFORME $1" "$travail/sortie"; }

demarrer --plateforme-faux
attendre '^FANALIS_PLATEFORME presence #Etat_Titre'
arreter
[ -d "$travail/nuage" ] || echec "the cloud folder was not created"
[ "$(lignes lire)" -eq 0 ] || echec "a read line for a missing cloud file"
[ "$(lignes 'ecrire sauvegarde.json ')" -eq 1 ] || echec "not one write of sauvegarde.json"
[ "$(lignes debloquer)" -eq 0 ] || echec "unlocks on a fresh save"
[ "$(lignes statistique)" -eq 10 ] || echec "not the ten counters"
[ "$(lignes progresser)" -gt 0 ] || echec "no progress of the counter achievements"
grep -q '"jeu":"fanalis"' "$travail/nuage/sauvegarde.json" || echec "the cloud file is not the game's document"

demarrer --plateforme-faux
attendre '^FANALIS_PLATEFORME presence #Etat_Titre'
arreter
[ "$(lignes 'lire sauvegarde.json')" -eq 1 ] || echec "the second start did not read the cloud"
[ "$(lignes ecrire)" -eq 0 ] || echec "the second start wrote an unchanged state"

# Damaged cloud files: the program starts all the same; what is not a regular
# file of the folder is neither read nor replaced, what is one is replaced by
# the save's own copy.
echo '{"jeu":"fanalis","format":1}' >"$travail/dehors.json"
fichier="$FANALIS_FAUX_NUAGE/sauvegarde.json"
tableau="[$(printf '0,%.0s' $(seq 599999))0]"
# case | how the cloud file is made | copies written over it
cas=(
    "an array of 600,000 elements|printf '%s' \"\$tableau\" >\"\$fichier\"|1"
    "a FIFO|mkfifo \"\$fichier\"|0"
    "a link out of the folder|ln -s \"\$travail/dehors.json\" \"\$fichier\"|0"
)
for c in "${cas[@]}"; do
    IFS='|' read -r nom faire ecrit <<<"$c"
    rm -f "$fichier"
    eval "$faire"
    demarrer --plateforme-faux
    attendre '^FANALIS_PLATEFORME presence #Etat_Titre'
    arreter
    [ "$(lignes 'ecrire sauvegarde.json ')" -eq "$ecrit" ] || echec "$nom: not $ecrit copy written"
done
[ "$(cat "$travail/dehors.json")" = '{"jeu":"fanalis","format":1}' ] || echec "a file outside the folder was replaced"
echo ok
