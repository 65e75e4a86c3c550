#!/bin/bash
# SIGTERM, SIGINT and SIGHUP end the program as closing its window does: the
# cloud copy still pending (a change kept less than 2 s before) is written,
# the kept change is in the store, and the exit code is 0.
source "$(dirname "$0")/programme.bash"
export FANALIS_FAUX_NUAGE="$travail/nuage"
# Job control: a background job of a script would start with SIGINT ignored,
# and the program rightly keeps a signal ignored by whoever started it.
set -m

for signal in TERM INT HUP; do
    rm -rf "$XDG_CONFIG_HOME" "$FANALIS_FAUX_NUAGE"
    demarrer --plateforme-faux
    attendre 'FANALIS_SON [0-9]+ titre$'
    attendre '^FANALIS_PLATEFORME ecrire sauvegarde.json '
    touches c
    attendreQue "memoire.reglages.crt.actif" false
    kill -"$signal" "$pid"
    for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    kill -0 "$pid" 2>/dev/null && echec "SIG$signal did not end the program"
    wait "$pid"
    code=$?
    pid=""
    exec 3>&-
    [ "$code" -eq 0 ] || echec "SIG$signal: exit code $code"
    [ "$(compter '^FANALIS_PLATEFORME ecrire sauvegarde.json ')" -eq 2 ] || echec "SIG$signal: the pending cloud copy was not written"
    grep -q '"actif":false' "$FANALIS_FAUX_NUAGE/sauvegarde.json" || echec "SIG$signal: the cloud copy is not the last state"
    grep -q '^reglages=.*actif\\":false' "$reglages" || echec "SIG$signal: the change is not in the store"
done
echo ok
