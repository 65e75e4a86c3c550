#!/bin/bash
# The Windows program under Wine, in a fresh Wine prefix:
#   wine.sh <unpacked zip folder> <native build folder>
# Started with --muet --journal-sons, it logs "FANALIS_PRET" (lines end in
# CR LF there) and then asks
# for the title music; its window closes it with exit code 0; the settings
# it keeps are in the registry key of organisation MORVANTE, application
# Fanalis, and the fake provider's cloud copy in the local application data.
# Exit code 77 (skipped) without a Windows build or without Wine.
set -u
programme=$1/Fanalis.exe
construction=$2
wine=$(command -v wine64 || ls /usr/lib/wine/wine64 2>/dev/null)
if [ ! -f "$programme" ] || [ -z "$wine" ]; then
    echo "no Windows build ($programme) or no wine64: skipped"
    exit 77
fi
travail=$(mktemp -d)
export WINEPREFIX="$travail/wine" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
pid=""
trap '[ -n "$pid" ] && kill -9 $pid 2>/dev/null; WINEPREFIX="$WINEPREFIX" wineserver -k 2>/dev/null; rm -rf "$travail"' EXIT

echec() {
    echo "FAIL: $*"
    echo "--- output"
    cat "$travail/sortie" 2>/dev/null
    exit 1
}

attendre() {
    local motif=$1 secondes=$2
    for _ in $(seq $((secondes * 10))); do
        tr -d '\r' <"$travail/sortie" | grep -qE -- "$motif" && return 0
        kill -0 $pid 2>/dev/null || echec "the program ended before: $motif"
        sleep 0.1
    done
    echec "waited $secondes s for: $motif"
}

"$wine" wineboot --init >/dev/null 2>&1 || echec "no Wine prefix"
wineserver -w
debut=$(date +%s%N)
"$wine" "$programme" --muet --journal-sons --plateforme-faux >"$travail/sortie" 2>&1 &
pid=$!
attendre '(^|: )FANALIS_PRET$' 120
attendre 'FANALIS_SON [0-9]+ titre$' 60
echo "title music asked for $(( ($(date +%s%N) - debut) / 1000000 )) ms after the start"
fenetre=$(timeout 10 xdotool search --sync --name '^Fanalis$' | head -1)
[ -n "$fenetre" ] || echec "no window titled Fanalis"
# C toggles the CRT look and keeps the settings at once.
xdotool windowfocus --sync "$fenetre" 2>/dev/null
xdotool key --delay 60 c
sleep 1
"$construction/fermer" Fanalis || echec "no window to close"
for _ in $(seq 150); do kill -0 $pid 2>/dev/null || break; sleep 0.1; done
kill -0 $pid 2>/dev/null && echec "the program did not end"
wait $pid
code=$?
pid=""
[ "$code" -eq 0 ] || echec "exit code $code"
wineserver -w

cle='HKCU\Software\MORVANTE\Fanalis\fanalis'
"$wine" reg query "$cle" >"$travail/registre" 2>&1 || { cat "$travail/registre"; echec "no registry key $cle"; }
grep -qE 'reglages.*"actif": ?false' "$travail/registre" \
    || { cat "$travail/registre"; echec "the settings are not in $cle"; }
nuage=$(find "$WINEPREFIX/drive_c/users" -path '*/AppData/Local/MORVANTE/Fanalis/faux-nuage/sauvegarde.json' | head -1)
[ -n "$nuage" ] || echec "no fake cloud copy under the local application data"
tr -d '\r' <"$travail/sortie" | grep -E 'FANALIS_' | head -5
echo ok
