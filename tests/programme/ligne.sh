#!/bin/bash
# The command line: --help and --version answer without a window, a flag the
# program does not know is named and refused, and without a display the
# program says so in one line and ends with 1.
source "$(dirname "$0")/programme.bash"

# flags | exit code | the whole output, as a pattern over its lines joined by '|'
cas=(
    "--help|0|^Usage: fanalis .*--plein-ecran .*--ips .*--muet .*--journal-sons .*--plateforme-faux .*--help .*--version "
    "--version|0|^Fanalis 0\.6\.0\|$"
    "--muet --versions|2|^fanalis: unknown flag --versions \(--help lists them\)\|$"
    "--|2|^fanalis: unknown flag -- "
)
for c in "${cas[@]}"; do
    IFS='|' read -r drapeaux attendu motif <<<"$c"
    # shellcheck disable=SC2086
    timeout 10 "$construction/fanalis" $drapeaux >"$travail/sortie" 2>&1
    code=$?
    [ "$code" -eq "$attendu" ] || echec "$drapeaux: exit code $code, not $attendu"
    tr '\n' '|' <"$travail/sortie" | grep -qE -- "$motif" || echec "$drapeaux: not the expected output"
done

env -u DISPLAY -u WAYLAND_DISPLAY timeout 10 "$construction/fanalis" --muet >"$travail/sortie" 2>&1
code=$?
[ "$code" -eq 1 ] || echec "no display: exit code $code, not 1"
[ "$(cat "$travail/sortie")" = "fanalis: no display" ] || echec "no display: not the one line"
echo ok
