#!/bin/sh
# ./fanalis.sh jouer [options]   installs what is missing, builds, starts the game
# ./fanalis.sh tests             installs what is missing, builds, runs every test
# ./fanalis.sh windows           installs what is missing, builds the Windows
#                                program: build-windows/Fanalis-<version>-win64.zip
set -e
cd "$(dirname "$0")"
CONSTRUCTION=${FANALIS_CONSTRUCTION:-build}

# installer <list>...: the Debian packages of these lists that are missing.
installer() {
    manquants=""
    for p in $(cat "$@" | grep -v '^#'); do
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
        installer paquets-debian.txt
        construire
        exec "$CONSTRUCTION/fanalis" "$@"
        ;;
    tests)
        installer paquets-debian.txt
        construire
        cd "$CONSTRUCTION"
        exec ctest --output-on-failure -j "$(nproc)"
        ;;
    windows)
        installer paquets-debian.txt outils/windows/paquets-debian.txt
        exec outils/windows/construire.sh
        ;;
    *)
        echo "usage: $0 jouer [options] | tests | windows" >&2
        exit 2
        ;;
esac
