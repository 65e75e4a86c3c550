#!/bin/bash
# Every mode from the keyboard: the title's hold code (V held three seconds)
# opens them all for the session, then each row of the mode menu starts its
# own game, left by QUIT GAME (the first daily challenge of a day always
# enters its empty table).
source "$(dirname "$0")/programme.bash"
son() { echo "FANALIS_SON [0-9]+ $1\$"; }

demarrer
attendre "$(son titre)"
# Held until the code is heard: a loaded machine may run the clock slower.
xdotool keydown v
attendre "$(son code)" 30
xdotool keyup v
modes=(arcade entrainement defi caravane lune)
for r in "${!modes[@]}"; do
    echo "-- ${modes[$r]}"
    touches F1
    attendreQue "borne.scene + ' ' + borne.modes.join(' ')" "modes ${modes[*]}"
    for _ in $(seq "$r"); do touches Down; done
    departs=$(compter "$(son depart)")
    touches space
    attendreQue "borne.scene + ' ' + borne.b.mode + ' ' + borne.jeu.partie.mode" "partie ${modes[$r]} ${modes[$r]}"
    [ "$(compter "$(son depart)")" -eq $((departs + 1)) ] || echec "${modes[$r]}: not one start"
    touches Escape Down space
    [ "${modes[$r]}" = defi ] && { attendreQue borne.scene saisie; touches space space space; }
    attendreQue borne.scene titre
done
arreter
echo ok
