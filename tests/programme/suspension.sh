#!/bin/bash
# Losing the foreground pauses a running game and drops the held keys:
# another window taking the focus, and the game's window being hidden.
# Nothing resumes by itself; P does.
source "$(dirname "$0")/programme.bash"
doit() { attendreQue "borne.scene + ' ' + borne.touches" "$1"; }
racine=$(xwininfo -root | sed -n 's/.*Window id: \(0x[0-9a-f]*\).*/\1/p')

demarrer
attendre 'FANALIS_SON [0-9]+ titre$'
touches F1
attendre 'FANALIS_SON [0-9]+ depart$'
# case, what takes the game out of the foreground, what brings it back
cas=(
    "focus|xdotool windowfocus --sync $racine|xdotool windowfocus --sync \$fenetre"
    "hidden|xdotool windowunmap --sync \$fenetre|xdotool windowmap --sync \$fenetre; xdotool windowfocus --sync \$fenetre"
)
for c in "${cas[@]}"; do
    IFS='|' read -r nom quitter revenir <<<"$c"
    echo "== $nom"
    doit "partie 0"
    xdotool keydown Left
    sleep 0.2
    eval "$quitter"
    doit "pause 0"
    xdotool keyup Left
    eval "$revenir"
    sleep 0.5
    doit "pause 0"
    touches p
    doit "partie 0"
done
arreter
echo ok
