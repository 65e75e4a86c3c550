#!/bin/sh
# The engine's figures: the demo pilot through each stage to its tally in
# arcade mode, the stress session at 420 bullets, and the resident memory over
# 100,000 steps of steady play.  Usage: tests/banc/mesures.sh <build folder>
set -e
banc="${1:-build}/banc_moteur"
for niveau in 1 2 3 4 5 6; do
    echo "== arcade, stage $niveau, demo pilot to the tally"
    "$banc" --pilote --jusqua-bilan --niveau "$niveau" --pas 30000
done
echo "== stress: stage 6 boss in its last phase, Kavio invulnerable, 420 bullets"
"$banc" --mode caravane --niveau 6 --invulnerable --phase 3 --remplir --entrees 1:0 --pas 5400
echo "== memory: the demo pilot through the six stages, then again"
"$banc" --pilote --rejouer --pas 200000 --memoire
