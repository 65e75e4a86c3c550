#!/bin/bash
# Damaged settings files: the program starts, says in one line what it did
# with the file, and what the player keeps from then on (here C's CRT
# setting) is what the next start reads; the values the game wrote itself
# (here a high score) survive when the file could be mended.
source "$(dirname "$0")/programme.bash"
zzz='scores="{\"arcade\":[{\"nom\":\"ZZZ\",\"score\":500000,\"niveau\":4}]}"'
tableau="\"[$(printf '0,%.0s' $(seq 599999))0]\""

# case | how the file is made | the one line said | the high score read at the second start
cas=(
    "a group never closed|printf '[fanalis'|not in the settings form|FNL"
    "random bytes|printf '\x01\xff[fanalis\n\x01=\xfe\n'|not in the settings form|FNL"
    "a typed value|printf '[fanalis]\n%s\nreglages=@Variant(\\\\0\\\\0\\\\0\\\\t\\\\0\\\\x7f\\\\xff\\\\xff\\\\xff)\n' '$zzz'|1 settings values .* removed|ZZZ"
    "an array of 600,000 elements|printf '[fanalis]\n%s\nprogression=%s\n' '$zzz' '$tableau'|1 settings values .* removed|ZZZ"
    "a FIFO|mkfifo \"\$reglages\"|not a regular file|FNL"
)
for c in "${cas[@]}"; do
    IFS='|' read -r nom faire dit record <<<"$c"
    echo "== $nom"
    rm -rf "$XDG_CONFIG_HOME"
    mkdir -p "$(dirname "$reglages")"
    eval "$faire" >"$reglages.tmp" && { [ -p "$reglages" ] || mv "$reglages.tmp" "$reglages"; }
    rm -f "$reglages.tmp"
    demarrer
    attendre 'FANALIS_SON [0-9]+ titre$'
    [ "$(compter '^fanalis: ')" -eq 1 ] && grep -qE "^fanalis: .*$dit" "$travail/sortie" || echec "$nom: not one line saying what was done"
    ls "$reglages".*.abime >/dev/null 2>&1 || echec "$nom: the file as it was is not kept beside"
    touches c
    attendreQue "memoire.reglages.crt.actif" false
    arreter
    demarrer
    attendre 'FANALIS_SON [0-9]+ titre$'
    [ "$(compter '^fanalis: ')" -eq 0 ] || echec "$nom: the mended file is still not right"
    attendreQue "memoire.reglages.crt.actif + ' ' + memoire.scores.arcade[0].nom" "false $record"
    arreter
done
echo ok
