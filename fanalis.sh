#!/bin/sh
# ./fanalis.sh jouer [options]   installs what is missing, builds, starts the game
# ./fanalis.sh tests             installs what is missing, builds, runs every test
set -e
cd "$(dirname "$0")"
CONSTRUCTION=${FANALIS_CONSTRUCTION:-build}

installer() {
    manquants=""
    for p in $(grep -v '^#' paquets-debian.txt); do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" ||
            manquants="$manquants $p"
    done
    [ -z "$manquants" ] && return 0
    sudo=""
    [ "$(id -u)" -eq 0 ] || sudo=sudo
    $sudo apt-get update
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $manquants
}

construire() {
    cmake -S . -B "$CONSTRUCTION" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
    cmake --build "$CONSTRUCTION"
}

commande=${1:-}
[ $# -gt 0 ] && shift
case "$commande" in
    jouer)
        installer
        construire
        exec "$CONSTRUCTION/fanalis" "$@"
        ;;
    tests)
        installer
        construire
        cd "$CONSTRUCTION"
        exec ctest --output-on-failure -j "$(nproc)"
        ;;
    *)
        echo "usage: $0 jouer [options] | tests" >&2
        exit 2
        ;;
esac
