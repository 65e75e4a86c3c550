#!/bin/bash
# Every mode from the keyboard: the title's hold code (V held three seconds)
# opens them all for the session, then each row of the mode menu starts its
# own game, left by QUIT GAME (the first daily challenge of a day always
# enters its empty table).
source "$(dirname "$0")/programme.bash"
son() { echo "FANALIS_SON [0-9]+ $1\$"; }

demarrer
attendre "$(son titre)"
xdotool keydown v
sleep 4.5
xdotool keyup v
attendre "$(son code)" 3
modes=(arcade entrainement defi caravane lune)
for r in "${!modes[@]}"; do
    echo "-- ${modes[$r]}"
    touches F1
    attendreQue "borne.scene + ' ' + borne.modes.join(' ')" "modes ${modes[*]}" 3
    for _ in $(seq "$r"); do touches Down; done
    departs=$(compter "$(son depart)")
    touches space
    attendreQue "borne.scene + ' ' + borne.b.mode + ' ' + borne.jeu.partie.mode" "partie ${modes[$r]} ${modes[$r]}" 3
    [ "$(compter "$(son depart)")" -eq $((departs + 1)) ] || echec "${modes[$r]}: not one start"
    touches Escape Down space
    [ "${modes[$r]}" = defi ] && { attendreQue borne.scene saisie 3; touches space space space; }
    attendreQue borne.scene titre 3
done
arreter
echo ok
