#!/bin/bash
# Input latency of the whole program, under xvfb-run:
#   tests/xvfb.sh tests/banc/latence.sh <build folder> [presses]
# Each press is a real X key event; the driver finds the first frame swapped
# whose state shows its effect: the title menu's cursor moving, then Kavio
# flying (left and right in turn). Prints, for each, the presses, then
# frames and milliseconds from the press to that frame's swap, median and
# worst.
source "$(dirname "$0")/../programme/programme.bash"
n=${2:-60}

mesurer() {
    local touche=$1 expression=$2 r
    r=$(pilote "latence $touche $expression")
    case $r in erreur*) echec "$touche: $r" ;; esac
    echo "$r" >>"$travail/mesures"
    # Out of step with the frames, so that every phase is met.
    sleep "0.$((RANDOM % 50 + 50))"
}

resume() {
    sort -n -k1,1 "$travail/mesures" | awk -v quoi="$1" '{ f[NR] = $1 } END { fm = f[int((NR + 1) / 2)]; fw = f[NR]; printf "%s: %d presses, frames median %d worst %d", quoi, NR, fm, fw }'
    sort -n -k2,2 "$travail/mesures" | awk '{ m[NR] = $2 } END { printf ", ms median %.1f worst %.1f\n", m[int((NR + 1) / 2)], m[NR] }'
    rm -f "$travail/mesures"
}

demarrer
attendre 'FANALIS_SON [0-9]+ titre$'
for _ in $(seq "$n"); do mesurer Down borne.rang; done
resume "title cursor"

# PLAY, the first row, starts a game.
for _ in 1 2 3; do [ "$(pilote "eval borne.rang")" = 0 ] || touches Up; done
touches F1
attendre 'FANALIS_SON [0-9]+ voix_partez$' 60
pilote "eval borne.jeu.partie.joueur.invul = 1e9" >/dev/null
for i in $(seq "$n"); do
    [ $((i % 2)) -eq 0 ] && touche=Left || touche=Right
    mesurer $touche borne.jeu.partie.joueur.x
done
resume "Kavio flying"
arreter
