#!/bin/bash
# Losing the foreground pauses a running game and drops the held keys:
# another window taking the focus, and the game's window being hidden.
# Nothing resumes by itself; P does.
source "$(dirname "$0")/programme.bash"
doit() { [ "$(pilote "eval borne.scene + ' ' + borne.touches")" = "$1" ] || echec "$2: $(pilote "eval borne.scene + ' ' + borne.touches")"; }
racine=$(xwininfo -root | sed -n 's/.*Window id: \(0x[0-9a-f]*\).*/\1/p')

demarrer
attendre 'FANALIS_SON [0-9]+ titre$'
touches F1
attendre 'FANALIS_SON [0-9]+ depart$' 2
# case, what takes the game out of the foreground, what brings it back
cas=(
    "focus|xdotool windowfocus --sync $racine|xdotool windowfocus --sync \$fenetre"
    "hidden|xdotool windowunmap --sync \$fenetre|xdotool windowmap --sync \$fenetre; xdotool windowfocus --sync \$fenetre"
)
for c in "${cas[@]}"; do
    IFS='|' read -r nom quitter revenir <<<"$c"
    doit "partie 0" "$nom, before"
    xdotool keydown Left
    sleep 0.2
    eval "$quitter"
    sleep 0.3
    doit "pause 0" "$nom"
    xdotool keyup Left
    eval "$revenir"
    sleep 0.5
    doit "pause 0" "$nom, back"
    touches p
    doit "partie 0" "$nom, P"
done
arreter
echo ok
