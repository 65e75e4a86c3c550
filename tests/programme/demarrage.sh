#!/bin/bash
# A cold start: "FANALIS_PRET" once, before the save is read (the platform
# synchronises only then); the opening card, the title, the demo without a
# sound, then a high-score table, stepped by hand from the first step; the
# cabinet's quit ends the program cleanly; the log holds only the game's
# lines. Then damaged stores: each falls back to defaults and a game still
# starts.
source "$(dirname "$0")/programme.bash"
pas() { pilote "eval (function () { for (var i = 0; i < $1 && borne.scene === '$2'; i++) borne.pas(); borne.dessiner(); return borne.scene; })()"; }
capture() { pilote "capture $travail/$1.png" >/dev/null; }

demarrer --plateforme-faux
for _ in $(seq 200); do
    premiere=$(pilote "eval borne.b ? (borne.horlogeActive(false), borne.scene) : ''")
    [ -n "$premiere" ] && break
    sleep 0.02
done
[ "$premiere" = mire ] || echec "the cabinet began on '$premiere'"
[ "$(compter '(^|: )FANALIS_PRET$')" -eq 1 ] || echec "FANALIS_PRET not logged once"
pret=$(grep -nE 'FANALIS_PRET$' "$travail/sortie" | cut -d: -f1)
plateforme=$(grep -n '^FANALIS_PLATEFORME ' "$travail/sortie" | head -1 | cut -d: -f1)
[ -n "$plateforme" ] && [ "$pret" -lt "$plateforme" ] || echec "FANALIS_PRET after the save was read"
[ "$(pilote "eval root.surBox + ' ' + root.handleUrl('view', 'http://localhost/', 'text/html')")" = "false false" ] \
    || echec "the stubs' root taken for the box's, or a URL handled"
pilote "eval borne.dessiner()" >/dev/null
capture mire
deja=$(pilote "eval borne.b.t")
[ "$(pas $((59 - deja)) mire)" = mire ] || echec "the opening card left before 60 steps"
[ "$(pas 1 mire)" = titre ] || echec "no title after the opening card"
capture titre
[ "$(pas 480 titre)" = demo ] || echec "no demo after the title"
sons=$(compter FANALIS_SON)
pas 600 demo >/dev/null
capture demo
[ "$(pas 1200 demo)" = records ] || echec "no high-score table after the demo"
[ "$(compter FANALIS_SON)" -eq $((sons + 1)) ] && grep FANALIS_SON "$travail/sortie" | tail -1 | grep -qE ' titre$' \
    || echec "sounds during the demo"
capture records
[ -n "${FANALIS_CAPTURES:-}" ] && cp "$travail"/*.png "$FANALIS_CAPTURES/"
# Nothing in the log but the game's own lines and the driver's answers.
grep -vE '^(qml: )?FANALIS_|^PILOTE ' "$travail/sortie" && echec "lines that are not the game's in the log"
arreter quitter

# case name, then the store's text
cas=(
    "file|$(printf '\x01\xff[fanalis\n\x01=\xfe\n')"
    "settings|$(printf '[fanalis]\nreglages="{\\"crt\\":{\\"actif\\":'"'"'\n')"
    "scores|$(printf '[fanalis]\nscores="[[{\\"nom\\":\\"ZZZ\\",\\"score\\":-1e999}]"\n')"
)
for c in "${cas[@]}"; do
    nom=${c%%|*}
    mkdir -p "$(dirname "$reglages")"
    printf '%s' "${c#*|}" >"$reglages"
    demarrer
    attendre 'FANALIS_SON [0-9]+ titre$'
    [ "$(pilote "eval memoire.reglages.crt.actif + ' ' + memoire.scores.arcade[0].nom + ' ' + memoire.scores.arcade.length")" = "true FNL 10" ] \
        || echec "damaged $nom: no defaults"
    touches F1
    attendre 'FANALIS_SON [0-9]+ depart$'
    arreter
done
echo ok
