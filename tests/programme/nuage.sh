#!/bin/bash
# The real program with the fake provider and an empty cloud folder: the first
# start finds no cloud file (no read line), writes the save once and resends
# the counters; the second start reads the copy and, with nothing changed,
# writes nothing.
set -u
construction=$1
travail=$(mktemp -d)
trap 'rm -rf "$travail"' EXIT
export XDG_CONFIG_HOME="$travail/config" XDG_DATA_HOME="$travail/data"
export FANALIS_FAUX_NUAGE="$travail/nuage"
echec() { echo "FAIL: $*"; echo "--- stdout"; cat "$travail/sortie"; echo "--- log"; cat "$travail/journal"; exit 1; }

lancer() {
    "$construction/fanalis" --plateforme-faux >"$travail/sortie" 2>"$travail/journal" &
    local pid=$!
    sleep 2.5
    "$construction/fermer" Fanalis || echec "no window titled Fanalis"
    for _ in $(seq 100); do kill -0 $pid 2>/dev/null || break; sleep 0.1; done
    kill -0 $pid 2>/dev/null && { kill -9 $pid; echec "the program did not end"; }
    wait $pid || echec "exit code $?"
}
lignes() { grep -c "^FANALIS_PLATEFORME $1" "$travail/sortie"; }

lancer
[ -d "$travail/nuage" ] || echec "the cloud folder was not created"
[ "$(lignes lire)" -eq 0 ] || echec "a read line for a missing cloud file"
[ "$(lignes 'ecrire sauvegarde.json ')" -eq 1 ] || echec "not one write of sauvegarde.json"
[ "$(lignes debloquer)" -eq 0 ] || echec "unlocks on a fresh save"
[ "$(lignes statistique)" -eq 10 ] || echec "not the ten counters"
[ "$(lignes progresser)" -gt 0 ] || echec "no progress of the counter achievements"
grep -q '"jeu":"fanalis"' "$travail/nuage/sauvegarde.json" || echec "the cloud file is not the game's document"

lancer
[ "$(lignes 'lire sauvegarde.json')" -eq 1 ] || echec "the second start did not read the cloud"
[ "$(lignes ecrire)" -eq 0 ] || echec "the second start wrote an unchanged state"
echo ok
