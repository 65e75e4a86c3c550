#!/bin/bash
# Games played through real key strokes: a coin, START, fire and flight,
# pause, resume and QUIT GAME; a game lost to the CONTINUE? countdown, cut
# short by the firecracker key, and to GAME OVER; a qualifying score entered
# with three letters and found again after a restart, with the first game's
# achievement; a game started, steered and fired with the mouse. The long
# stretches of play are stepped by hand through the driver.
source "$(dirname "$0")/programme.bash"
son() { echo "FANALIS_SON [0-9]+ $1\$"; }
doit() { echo "-- $2"; attendreQue borne.scene "$1"; }

demarrer
attendre "$(son titre)"
touches 5
attendre "$(son credit)"
touches F1
attendre "$(son depart)"
doit partie "START on the title"

x0=$(pilote "eval borne.jeu.partie.joueur.x")
xdotool keydown Left
sleep 0.5
xdotool keyup Left
x1=$(pilote "eval borne.jeu.partie.joueur.x")
[ "$x1" -lt "$x0" ] || echec "Kavio did not fly left ($x0 to $x1)"
attendre "$(son voix_partez)"
xdotool keydown space
sleep 0.5
xdotool keyup space
[ "$(compter "$(son tir)")" -gt 0 ] || echec "no shot"
# The release reaches the program a moment after xdotool returns.
attendreQue borne.touches 0

touches p
doit pause "P in a game"
touches p
doit partie "P in the pause"
touches Escape Down space
doit titre "QUIT GAME without a qualifying score"

# Lost: the hero waits where he starts until his last life is gone.
touches F1
attendre "$(son depart)"
[ "$(pilote "eval borne.horlogeActive(false), (function () { for (var i = 0; i < 6000 && borne.scene === 'partie'; i++) borne.pas(); borne.dessiner(); return borne.scene; })()")" = continue ] \
    || echec "no CONTINUE? after the last life"
pilote "capture $travail/continue.png" >/dev/null
avant=$(compter "$(son decompte)")
pilote "eval borne.horlogeActive(true)" >/dev/null
for _ in $(seq 12); do touches x; sleep 0.2; done
attendre "$(son defaite)" 40
[ $(($(compter "$(son decompte)") - avant)) -eq 10 ] || echec "not ten seconds counted down"
doit finpartie "the countdown run out"
attendreQue "borne.b.t > 61" true
touches space
doit records "fire on GAME OVER"

# Qualifying: a game quit with a high score asks for initials, starting
# from the last ones (FNL): G, O, K.
touches space
sleep 0.2
touches F1
attendre "$(son depart)"
pilote "eval borne.jeu.partie.score = 500000" >/dev/null
touches p Down space
attendre "$(son nouveau_record)"
doit saisie "QUIT GAME with 500000 points"
touches Up space Up space Down space
doit titre "the initials entered after QUIT GAME"
grep -q 'GOK' "$reglages" || echec "the new score is not in the store"
arreter

demarrer
attendre "$(son titre)"
[ "$(pilote "eval memoire.scores.arcade[0].nom + ' ' + memoire.scores.arcade[0].score")" = "GOK 500000" ] \
    || echec "the new score did not survive a restart"
[ "$(pilote "eval memoire.succes.debloques.hasOwnProperty('PREMIER_ENVOL')")" = true ] \
    || echec "the first game's achievement did not survive a restart"

# The mouse: a click on PLAY (native 200, 128, three times larger in the
# window), then Kavio follows the pointer to the right and the button fires.
xdotool mousemove --window "$fenetre" 600 384 click 1
attendre "$(son depart)"
doit partie "a click on PLAY"
x0=$(pilote "eval borne.jeu.partie.joueur.x")
xdotool mousemove --window "$fenetre" 1000 600
sleep 0.5
x1=$(pilote "eval borne.jeu.partie.joueur.x")
[ "$x1" -gt "$x0" ] || echec "Kavio did not follow the mouse ($x0 to $x1)"
attendre "$(son voix_partez)"
tirs=$(compter "$(son tir)")
xdotool mousedown 1; sleep 0.5; xdotool mouseup 1
[ "$(compter "$(son tir)")" -gt "$tirs" ] || echec "no shot from the mouse button"
touches Escape Down space
doit titre "QUIT GAME after the mouse game"
touches Down Down space
doit tableau "HIGH SCORES on the title"
pilote "capture $travail/tableau.png" >/dev/null
[ -n "${FANALIS_CAPTURES:-}" ] && cp "$travail"/*.png "$FANALIS_CAPTURES/"
arreter
echo ok
