#!/bin/bash
# The real program with --ips: it announces itself, prints a frame report
# every second on standard output and a scene-cost line in the log once the
# clock runs, and ends cleanly when its window is closed. Without --ips
# neither kind of line appears.
set -u
construction=$1
travail=$(mktemp -d)
trap 'rm -rf "$travail"' EXIT
export XDG_CONFIG_HOME="$travail/config" XDG_DATA_HOME="$travail/data"
echec() { echo "FAIL: $*"; echo "--- stdout"; cat "$travail/sortie"; echo "--- log"; cat "$travail/journal"; exit 1; }

# lancer <seconds> <args...>: runs the program, closes its window after that
# long, and leaves its exit code in $code.
lancer() {
    local duree=$1; shift
    "$construction/fanalis" "$@" >"$travail/sortie" 2>"$travail/journal" &
    local pid=$!
    sleep "$duree"
    "$construction/fermer" Fanalis || echec "no window titled Fanalis"
    for _ in $(seq 100); do kill -0 $pid 2>/dev/null || break; sleep 0.1; done
    kill -0 $pid 2>/dev/null && { kill -9 $pid; echec "the program did not end after its window closed"; }
    wait $pid
    code=$?
}

lancer 4 --ips
[ "$code" -eq 0 ] || echec "exit code $code"
[ "$(grep -cE '(^|: )FANALIS_PRET$' "$travail/journal")" -eq 1 ] || echec "FANALIS_PRET not logged once"
grep -qE '^FANALIS_IPS [0-9]+ [0-9]+\.[0-9] [0-9]+$' "$travail/sortie" || echec "no FANALIS_IPS line"
grep -vqE '^FANALIS_IPS [0-9]+ [0-9]+\.[0-9] [0-9]+$' "$travail/sortie" && echec "stray output"
grep -qE 'FANALIS_JS [0-9]+ [0-9]+ [0-9]+ [0-9]+ [a-z]+$' "$travail/journal" || echec "no FANALIS_JS line"

lancer 2.5
[ "$code" -eq 0 ] || echec "exit code $code without --ips"
grep -q FANALIS_IPS "$travail/sortie" && echec "FANALIS_IPS without --ips"
grep -q FANALIS_JS "$travail/journal" && echec "FANALIS_JS without --ips"
echo "ok"
