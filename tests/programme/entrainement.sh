#!/bin/bash
# Training's practice aids from the keyboard: on a save that has passed stage
# 3, TRAINING and its practice screen (Shift), stage 4, START AT PHASE 2,
# INVINCIBLE ON, SPEED 50%, HITBOX ALWAYS, START; the Lantern King fought in
# his second phase at 30 steps a second with the heart shown, hits counted
# and no life lost, no achievement and no counter; the choices there again
# after a restart. The long stretch of play is stepped by hand.
source "$(dirname "$0")/programme.bash"
son() { echo "FANALIS_SON [0-9]+ $1\$"; }
doit() { echo "-- $2"; attendreQue borne.scene "$1"; }

mkdir -p "$(dirname "$reglages")"
printf '[fanalis]\nprogression="{\\"niveauMax\\":3}"\n' >"$reglages"
choix='{"niveau":4,"depart":"boss","phase":1,"invincible":true,"vitesse":50,"coeur":"toujours"}'

demarrer
attendre "$(son titre)"
touches F1
doit modes "PLAY with training open"
touches Down Shift_L
doit pratique "Shift on TRAINING"
touches Right Right Right Down Right Right Down Right Down Left Down Right
attendreQue "JSON.stringify(memoire.reglages.entrainement)" "$choix"
pilote "capture $travail/pratique.png" >/dev/null
touches Down space
attendre "$(son depart)"
doit partie "START on the practice screen"
[ "$(pilote "eval borne.vitesse + ' ' + borne.jeu.pratique + ' ' + borne.jeu.coeurToujours + ' ' + borne.jeu.partie.niveau")" \
    = "50 true true 4" ] || echec "not the practice game chosen"

# By hand from here: the boss comes at once and fights in his second phase.
combat=$(pilote "eval borne.horlogeActive(false), (function () { var p = borne.jeu.partie; for (var i = 0; i < 300 && p.bossEtat !== 'combat'; i++) borne.pas(); borne.dessiner(); return p.bossEtat + ' ' + p.phase + ' ' + p.boss.pv; })()")
[ "$combat" = "combat 1 2100" ] || echec "no Lantern King in his second phase at once: $combat"
pilote "capture $travail/pratique_boss.png" >/dev/null
# Kavio waits under the king's fire; hits are counted, no life goes.
suite=$(pilote "eval (function () { var p = borne.jeu.partie; for (var i = 0; i < 1500 && borne.scene === 'partie'; i++) borne.pas(); borne.dessiner(); return borne.scene + ' ' + p.joueur.vies + ' ' + (p.coups > 0) + ' ' + p.bossEtat; })()")
[ "$suite" = "partie 9 true combat" ] || echec "hits were not only counted: $suite"
pilote "capture $travail/pratique_coups.png" >/dev/null
[ "$(pilote "eval JSON.stringify(memoire.succes.debloques) + ' ' + memoire.succes.stats.parties")" = "{} 0" ] \
    || echec "an aided game counted"
pilote "eval borne.horlogeActive(true)" >/dev/null
touches Escape
doit pause "Escape in the practice game"
touches Down space
doit titre "QUIT GAME"
arreter

demarrer
attendre "$(son titre)"
[ "$(pilote "eval JSON.stringify(memoire.reglages.entrainement)")" = "$choix" ] || echec "the choices did not survive a restart"
touches F1
doit modes "PLAY after the restart"
[ "$(pilote "eval borne.niveauChoisi")" = 4 ] || echec "the stage chosen did not come back"
touches Down Shift_L
doit pratique "Shift on TRAINING after the restart"
pilote "capture $travail/pratique_apres.png" >/dev/null
[ -n "${FANALIS_CAPTURES:-}" ] && cp "$travail"/*.png "$FANALIS_CAPTURES/"
arreter
echo ok
