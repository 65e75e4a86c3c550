#!/bin/bash
# C toggles the CRT look once per press, however long the key is held under
# the X server's auto-repeat; each toggle is in the store at once, the cabinet
# shares the save's new settings, and the last one survives a restart.
source "$(dirname "$0")/programme.bash"
crt() { echo "-- $2"; attendreQue "memoire.reglages.crt.actif + ' ' + borne.b.reglages.crt.actif + ' ' + (borne.b.reglages === memoire.reglages) + ' ' + ecran.reglages.actif" "$1"; }
stocke() { grep -q "^reglages=.*actif\\\\\":$1" "$reglages" || echec "$2: the store does not hold actif $1"; }

demarrer
attendre 'FANALIS_SON [0-9]+ titre$'
crt "true true true true" "on by default"
touches c
crt "false false true false" "one press"
stocke false "one press"

# Held for a while: the repeats reach the window (the cursor runs down the
# title menu), the CRT look turns only once.
curseurs=$(compter 'FANALIS_SON [0-9]+ curseur$')
xdotool keydown Down; sleep 1; xdotool keyup Down; sleep 0.3
[ $(($(compter 'FANALIS_SON [0-9]+ curseur$') - curseurs)) -gt 1 ] || echec "no auto-repeat on this display"
xdotool keydown c; sleep 1; xdotool keyup c
crt "true true true true" "held"
stocke true "held"
touches c
crt "false false true false" "a third press"
stocke false "a third press"
arreter

demarrer
attendre 'FANALIS_SON [0-9]+ titre$'
crt "false false true false" "after a restart"
arreter
echo ok
