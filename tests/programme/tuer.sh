#!/bin/bash
# Each record kept by the save survives a SIGKILL that comes the moment the
# keep returns: the small program `garde` changes one record, keeps it and is
# killed at once; started again, it finds the change.
set -u
construction=$1
travail=$(mktemp -d)
trap 'rm -rf "$travail"' EXIT
export XDG_CONFIG_HOME="$travail/config" XDG_DATA_HOME="$travail/data"
echec() { echo "FAIL: $*"; cat "$travail/journal"; exit 1; }

# record kept, trace it leaves in what the next start reads
cas=(
    "scores ZZZ"
    "reglages pt-BR"
    "progression jonque"
    "succes MOTS_DU_VIEUX_PORT"
)
for c in "${cas[@]}"; do
    set -- $c
    "$construction/garde" garder "$1" 2>"$travail/journal"
    code=$?
    [ "$code" -eq 137 ] || echec "$1: exit code $code, not a SIGKILL"
    "$construction/garde" lire >"$travail/lu" 2>"$travail/journal" || echec "$1: the second start failed"
    grep -q -- "$2" "$travail/lu" || echec "$1: $2 lost to the SIGKILL"
done
# Every earlier change is still there after the later kills.
for c in "${cas[@]}"; do
    set -- $c
    grep -q -- "$2" "$travail/lu" || echec "$1: $2 lost later"
done
echo "ok"
