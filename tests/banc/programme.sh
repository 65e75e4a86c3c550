#!/bin/bash
# The whole program's figures, under xvfb-run:
#   tests/xvfb.sh tests/banc/programme.sh <build folder> [demarrage|memoire|ips]...
# demarrage: cold start (fresh save) to the first swapped frame showing the
#            opening card, five times;
# memoire:   resident memory of the attract loop stepped by hand (a step and
#            a drawing at a time), every 10,000 steps up to 100,000;
# ips:       the frame reports over a minute of the demo at 1440 x 810, CRT
#            look on, then off.
source "$(dirname "$0")/../programme/programme.bash"
shift
parties=${*:-demarrage memoire ips}
rss() { sed -n 's/^VmRSS:[[:space:]]*\([0-9]*\) kB/\1/p' /proc/$pid/status; }

for partie in $parties; do
case $partie in
demarrage)
    echo "== cold start to the first frame of the opening card (ms)"
    for _ in 1 2 3 4 5; do
        rm -rf "$XDG_CONFIG_HOME" "$XDG_DATA_HOME"
        debut=$(date +%s%3N)
        demarrer
        for _ in $(seq 200); do
            premiere=$(pilote premiere)
            [ "$premiere" != 0 ] && break
            sleep 0.05
        done
        echo "$((premiere - debut))"
        arreter
    done
    ;;
memoire)
    echo "== resident memory of the attract loop stepped by hand (steps kB scene)"
    demarrer
    attendre 'FANALIS_SON [0-9]+ titre$'
    pilote "eval borne.horlogeActive(false)" >/dev/null
    echo "0 $(rss) $(scene)"
    for k in $(seq 100); do
        s=$(pilote "eval (function () { for (var i = 0; i < 1000; i++) { borne.pas(); borne.dessiner(); } gc(); return borne.scene; })()")
        [ $((k % 10)) -eq 0 ] && echo "$((k * 1000)) $(rss) $s"
    done
    arreter
    ;;
ips)
    for crt in on off; do
        echo "== --ips, 1440 x 810, CRT $crt: seconds of demo, mean frames, fewest, mean longest ms, worst ms, late frames"
        demarrer --ips
        attendre 'FANALIS_SON [0-9]+ titre$'
        [ $crt = off ] && touches c
        for _ in $(seq 300); do
            sleep 1
            n=$(awk '/FANALIS_JS/ { demo = / demo$/ } /^FANALIS_IPS/ && demo { n++ } END { print n + 0 }' "$travail/sortie")
            [ "$n" -ge 61 ] && break
        done
        arreter
        awk '/FANALIS_JS/ { demo = / demo$/ } /^FANALIS_IPS/ && demo && n < 61 {
                 n++; if (n == 1) next
                 s++; f += $2; if (min == "" || $2 < min) min = $2; l += $3; if ($3 > max) max = $3; r += $4 }
             END { printf "%d %.1f %d %.1f %.1f %d\n", s, f / s, min, l / s, max, r }' "$travail/sortie"
    done
    ;;
esac
done
