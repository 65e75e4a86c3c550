#!/bin/bash
# Fire bound to K on the CONTROLS screen: Space no longer fires, K does, the
# pad's A still fires (it sends fire's first key), the left stick flies
# Kavio, and the binding survives a restart. The pad is driven through the
# controller library's own announcements.
source "$(dirname "$0")/programme.bash"
son() { echo "FANALIS_SON [0-9]+ $1\$"; }
doit() { echo "-- $2"; attendreQue borne.scene "$1"; }
tirs() { compter "$(son tir)"; }
A=0 B=1 AXE_X=0

demarrer
attendre "$(son titre)"
touches Down space
doit options "OPTIONS"
# CONTROLS sits just above BACK, the last row.
touches Up Up space
doit commandes "CONTROLS"
touches Down Down Down Down space
attendreQue borne.attente true
touches k
attendreQue "JSON.stringify(memoire.reglages.commandes.tir)" "[75,16777220,16777221]"
grep -q '^reglages=.*commandes.*tir.*\[75,' "$reglages" || echec "the binding is not in the store"
# On this screen the pad keeps its own layout: B leaves it.
pilote "manette bouton $B 1" >/dev/null
pilote "manette bouton $B 0" >/dev/null
doit options "the pad's B on the CONTROLS screen"
touches Escape F1
attendre "$(son depart)"
doit partie "START"
attendre "$(son voix_partez)"

partie() {
    local avant
    avant=$(tirs)
    xdotool keydown space; sleep 0.5; xdotool keyup space
    attendreQue borne.touches 0
    [ "$(tirs)" -eq "$avant" ] || echec "$1: Space still fires"
    xdotool keydown k; sleep 0.5; xdotool keyup k
    attendreQue borne.touches 0
    [ "$(tirs)" -gt "$avant" ] || echec "$1: K does not fire"
}
partie "bound"

avant=$(tirs)
pilote "manette bouton $A 1" >/dev/null
attendreQue "borne.touches & 16" 16
sleep 0.3
pilote "manette bouton $A 0" >/dev/null
attendreQue borne.touches 0
[ "$(tirs)" -gt "$avant" ] || echec "the pad's A does not fire"

x0=$(pilote "eval borne.jeu.partie.joueur.x")
pilote "manette axe $AXE_X -0.9" >/dev/null
attendreQue "borne.touches & 1" 1
sleep 0.3
pilote "manette axe $AXE_X 0" >/dev/null
attendreQue borne.touches 0
x1=$(pilote "eval borne.jeu.partie.joueur.x")
[ "$x1" -lt "$x0" ] || echec "the stick did not fly Kavio left ($x0 to $x1)"
arreter

demarrer
attendre "$(son titre)"
[ "$(pilote "eval root.carte[75] + ' ' + root.carte[32]")" = "tir undefined" ] \
    || echec "the binding did not survive a restart"
touches F1
attendre "$(son depart)"
attendre "$(son voix_partez)"
partie "after a restart"
arreter
echo ok
