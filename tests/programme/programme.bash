# Sourced by the scripts of this folder: the real program under test, on the
# X display that xvfb-run gives, with its save in a temporary folder.
#   demarrer [flags...]   starts it (--muet --journal-sons, the driver
#                         `pilote` loaded), waits for its window and focuses it
#   attendre <regex> [s]  waits until the output holds a line matching regex
#   compter <regex>       the number of output lines matching regex
#   pilote <command>      one driver command; prints its answer
#   attendreQue <expression> <value> [s]  waits for a value in the scene
#   touches <keys...>     key strokes sent to the focused window (xdotool)
#   arreter [quitter]     closes the window (or raises the cabinet's quit, as
#                         BACK on the box's title does) and checks a clean exit
# Standard output and the log go to one file, "$travail/sortie", in order.
set -u
construction=$1
travail=$(mktemp -d)
export XDG_CONFIG_HOME="$travail/config" XDG_DATA_HOME="$travail/data" XDG_RUNTIME_DIR="$travail/run"
mkdir -m 700 "$XDG_RUNTIME_DIR"
reglages="$XDG_CONFIG_HOME/MORVANTE/Fanalis.conf"
pid=""
fenetre=""
trap '[ -n "$pid" ] && kill -9 $pid 2>/dev/null; exec 3>&- 2>/dev/null; rm -rf "$travail"' EXIT

echec() {
    echo "FAIL: $*"
    echo "--- output"
    cat "$travail/sortie" 2>/dev/null
    exit 1
}

demarrer() {
    rm -f "$travail/commandes"
    mkfifo "$travail/commandes"
    LD_PRELOAD="$construction/pilote.so" "$construction/fanalis" --muet --journal-sons "$@" \
        <"$travail/commandes" >"$travail/sortie" 2>&1 &
    pid=$!
    exec 3>"$travail/commandes"
    fenetre=$(timeout 10 xdotool search --sync --name '^Fanalis$' | head -1)
    [ -n "$fenetre" ] || echec "no window titled Fanalis"
    xdotool windowfocus --sync "$fenetre" 2>/dev/null
}

attendre() {
    local motif=$1 secondes=${2:-10}
    for _ in $(seq $((secondes * 20))); do
        grep -qE -- "$motif" "$travail/sortie" && return 0
        sleep 0.05
    done
    echec "waited ${secondes} s for: $motif"
}

compter() {
    grep -cE -- "$1" "$travail/sortie"
}

pilote() {
    local n
    n=$(($(grep -c '^PILOTE ' "$travail/sortie") + 1))
    echo "$1" >&3
    for _ in $(seq 600); do
        [ "$(grep -c '^PILOTE ' "$travail/sortie")" -ge $n ] && break
        sleep 0.05
    done
    grep '^PILOTE ' "$travail/sortie" | sed -n "${n}p" | cut -c8-
}

# The cabinet's scene now.
scene() {
    pilote "eval borne.scene"
}

# attendreQue <expression> <value> [s]: waits until the expression, evaluated
# in the scene, gives that value.
attendreQue() {
    local secondes=${3:-10}
    for _ in $(seq $((secondes * 10))); do
        [ "$(pilote "eval $1")" = "$2" ] && return 0
        sleep 0.1
    done
    echec "waited ${secondes} s for $1 to be $2, it is $(pilote "eval $1")"
}

touches() {
    xdotool key --delay 60 "$@"
}

arreter() {
    if [ "${1:-}" = quitter ]; then
        echo "eval borne.quitter()" >&3
    else
        "$construction/fermer" Fanalis || echec "no window to close"
    fi
    for _ in $(seq 100); do kill -0 $pid 2>/dev/null || break; sleep 0.1; done
    kill -0 $pid 2>/dev/null && { kill -9 $pid; echec "the program did not end"; }
    wait $pid
    local code=$?
    pid=""
    exec 3>&-
    [ "$code" -eq 0 ] || echec "exit code $code"
}
