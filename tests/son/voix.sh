#!/bin/sh
# The announcer understood: a speech recogniser (pocketsphinx, US English)
# hears each voice file and must pick its word among the four the game says
# and sixteen that sound alike. Usage: voix.sh <folder of the built sounds>
# Exits 77 (skipped) without the recogniser or sox.
set -e
sons=$1
modele=/usr/share/pocketsphinx/model/en-us
command -v pocketsphinx_continuous >/dev/null && command -v sox >/dev/null && [ -d "$modele/en-us" ] || exit 77
travail=$(mktemp -d)
trap 'rm -rf "$travail"' EXIT
cat > "$travail/mots.jsgf" <<'FIN'
#JSGF V1.0;
grammar annonce;
public <mot> = ready | go | warning | bravo | steady | no | morning | brother | red | yellow | going
    | hello | raining | barber | bread | gold | forward | danger | party | lady;
FIN
echecs=0
for paire in voix_pret:ready voix_partez:go voix_attention:warning voix_bravo:bravo; do
    id=${paire%%:*}
    attendu=${paire#*:}
    # The recogniser wants 16 kHz and a little silence to settle on either side.
    sox "$sons/$id.ogg" -r 16000 -b 16 -c 1 "$travail/$id.wav" pad 0.3 0.3
    entendu=$(pocketsphinx_continuous -infile "$travail/$id.wav" -jsgf "$travail/mots.jsgf" \
        -dict "$modele/cmudict-en-us.dict" -hmm "$modele/en-us" -logfn /dev/null 2>/dev/null)
    echo "$id: heard '$entendu', said '$attendu'"
    [ "$entendu" = "$attendu" ] || echecs=$((echecs + 1))
done
[ "$echecs" -eq 0 ]
