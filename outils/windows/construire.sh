#!/bin/sh
# Builds the Windows program on this Debian machine and leaves
# build-windows/Fanalis-<version>-win64.zip.
#
# 1. Qt 5.15 for Windows on x86-64, cross-built with MinGW-w64 from Debian's
#    own Qt source packages, once, into a cache folder outside the source tree
#    ($FANALIS_QT_WIN64, default ~/.cache/fanalis-qt-win64); later runs reuse it.
# 2. The asset tools, built and run natively (they write the MP3 tracks too).
# 3. The program, cross-built with CMake against that Qt.
# 4. The zip: Fanalis.exe, the Qt libraries, plugins and QML modules it loads,
#    the MinGW runtime and the licence texts.
#
# The Debian packages it needs are in outils/windows/paquets-debian.txt;
# ./fanalis.sh windows installs them and runs this script.
set -e
racine=$(cd "$(dirname "$0")/../.." && pwd)
cache=${FANALIS_QT_WIN64:-${XDG_CACHE_HOME:-$HOME/.cache}/fanalis-qt-win64}
sortie="$racine/build-windows"
taches=${FANALIS_TACHES:-12}
cible=x86_64-w64-mingw32
qt="$cache/qt"
# Qt Gamepad is not among them: the registry does not serve its source
# (qtgamepad-everywhere-src), so the Windows host reads controllers through
# XInput itself, as Qt Gamepad's own Windows back end does.
modules="qtbase-opensource-src qtdeclarative-opensource-src qtmultimedia-opensource-src"

sudo=""
[ "$(id -u)" -eq 0 ] || sudo=sudo

etape() { printf '\n== %s\n' "$*"; }

# apt-get source needs deb-src entries. When none is configured, the deb
# entries are mirrored as deb-src in a file of their own, which leaves the
# machine's own lists untouched.
sources_debian() {
    if grep -rqsE '^(deb-src|Types:.*deb-src)' /etc/apt/sources.list /etc/apt/sources.list.d/; then
        return 0
    fi
    texte=$(
        for f in /etc/apt/sources.list.d/*.sources; do
            [ -f "$f" ] || continue
            awk 'BEGIN { RS = ""; ORS = "\n\n" }
                 /(^|\n)Types:[^\n]*deb/ && !/(^|\n)Enabled: *no/ {
                     sub(/(^|\n)Types:[^\n]*/, "\nTypes: deb-src"); sub(/^\n/, ""); print }' "$f"
        done)
    lignes=$(sed -n 's/^deb \(.*\)/deb-src \1/p' /etc/apt/sources.list 2>/dev/null || true)
    [ -n "$texte" ] && printf '%s\n' "$texte" | $sudo tee /etc/apt/sources.list.d/fanalis-deb-src.sources >/dev/null
    [ -n "$lignes" ] && printf '%s\n' "$lignes" | $sudo tee /etc/apt/sources.list.d/fanalis-deb-src.list >/dev/null
    $sudo apt-get update
}

# The cross tools under their plain names, the compilers being the POSIX-thread
# variants (std::thread and std::mutex), whatever the system's alternatives say.
outils_croises() {
    mkdir -p "$cache/bin"
    for o in gcc g++; do
        ln -sf "/usr/bin/$cible-$o-posix" "$cache/bin/$cible-$o"
    done
    for o in ar ranlib nm strip objcopy objdump windres dlltool ld as; do
        ln -sf "/usr/bin/$cible-$o" "$cache/bin/$cible-$o"
    done
}

qt_windows() {
    if [ -f "$qt/.complet" ]; then
        echo "cross Qt found in $qt"
        return 0
    fi
    sources_debian
    outils_croises
    mkdir -p "$cache/sources"
    debut=$(date +%s)
    for m in $modules; do
        if ! ls -d "$cache/sources/$m"-*/ >/dev/null 2>&1; then
            etape "source of $m"
            (cd "$cache/sources" && apt-get source "$m")
        fi
    done
    export PATH="$cache/bin:$PATH"

    # Debian's source leaves out the bundled SQLite and the Wintab header of
    # tablet input: neither is of use to the game.
    etape "qtbase for Windows"
    src=$(ls -d "$cache/sources/qtbase-opensource-src"-*/ | head -n 1)
    rm -rf "$cache/construction" && mkdir -p "$cache/construction/qtbase"
    (cd "$cache/construction/qtbase" &&
        "$src/configure" -prefix "$qt" -opensource -confirm-license -release -shared \
            -xplatform win32-g++ -device-option CROSS_COMPILE="$cache/bin/$cible-" \
            -opengl desktop -nomake examples -nomake tests -no-compile-examples \
            -no-dbus -no-icu -no-openssl -no-fontconfig -no-sql-odbc -no-sql-psql -no-sql-mysql \
            -no-sql-sqlite -no-feature-tabletevent \
            -qt-zlib -qt-libpng -qt-libjpeg -qt-pcre -qt-harfbuzz -qt-freetype &&
        make -j"$taches" && make -j"$taches" install)

    for m in qtdeclarative-opensource-src qtmultimedia-opensource-src; do
        etape "$m for Windows"
        src=$(ls -d "$cache/sources/$m"-*/ | head -n 1)
        options=""
        # Qt Quick's Direct3D 12 back end needs Microsoft's shader compiler.
        [ "$m" = qtdeclarative-opensource-src ] && options="-- -no-feature-d3d12"
        mkdir -p "$cache/construction/$m"
        (cd "$cache/construction/$m" && "$qt/bin/qmake" "$src" $options &&
            make -j"$taches" && make -j"$taches" install)
    done
    rm -rf "$cache/construction"
    echo "cross Qt built in $(( $(date +%s) - debut )) s"
    touch "$qt/.complet"
}

qt_windows

version=$(sed -n 's/^project(Fanalis VERSION \([0-9.]*\).*/\1/p' "$racine/CMakeLists.txt")
nom="Fanalis-$version-win64"

# The asset tools run here: a native build of the tools and their outputs
# only, the MP3 tracks among them.
etape "assets (native tools)"
debut=$(date +%s)
cmake -S "$racine" -B "$sortie/natif" -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build "$sortie/natif" -j"$taches" --target blob generation_mp3

etape "Fanalis.exe"
cmake -S "$racine" -B "$sortie/programme" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$racine/outils/windows/mingw64.cmake" \
    -DQt5_DIR="$qt/lib/cmake/Qt5" -DFANALIS_NATIF="$sortie/natif"
cmake --build "$sortie/programme" -j"$taches"
echo "program built in $(( $(date +%s) - debut )) s"

# What windeployqt would gather: the program, the Qt plugins and QML modules
# it loads, then every library these need that Qt or MinGW provide (Windows'
# own are left out), found by reading their import tables.
etape "$nom.zip"
d="$sortie/$nom"
rm -rf "$d" "$sortie/$nom.zip"
mkdir -p "$d/plugins" "$d/qml/Qt/labs" "$d/licences"
cp "$sortie/programme/Fanalis.exe" "$d/"
for p in platforms/qwindows.dll audio/qtaudio_windows.dll mediaservice; do
    mkdir -p "$d/plugins/$(dirname "$p")"
    cp -r "$qt/plugins/$p" "$d/plugins/$(dirname "$p")/"
done
for m in QtQml QtQuick.2 QtMultimedia Qt/labs/settings; do
    cp -r "$qt/qml/$m" "$d/qml/$(dirname "$m")/"
done
cat >"$d/qt.conf" <<'FIN'
[Paths]
Prefix = .
Plugins = plugins
Qml2Imports = qml
FIN
a_lire=$(find "$d" -name '*.exe' -o -name '*.dll')
while [ -n "$a_lire" ]; do
    suivants=""
    for f in $a_lire; do
        for n in $("$cible-objdump" -p "$f" | sed -n 's/^[[:space:]]*DLL Name: //p'); do
            [ -f "$d/$n" ] && continue
            chemin="$qt/bin/$n"
            [ -f "$chemin" ] || chemin=$("$cible-gcc-posix" -print-file-name="$n")
            [ -f "$chemin" ] || continue
            cp "$chemin" "$d/"
            suivants="$suivants $d/$n"
        done
    done
    a_lire=$suivants
done
find "$d" -name '*.exe' -o -name '*.dll' | xargs "$cible-strip" --strip-unneeded
# The licences of what the zip carries: Qt and the libraries inside it (the
# source packages' copyright files list them all), and the MinGW runtime.
for m in $modules; do
    src=$(ls -d "$cache/sources/$m"-*/ | head -n 1)
    mkdir -p "$d/licences/$m"
    cp "$src/debian/copyright" "$src"/LICENSE.* "$d/licences/$m/"
done
for p in gcc-mingw-w64-x86-64-posix-runtime mingw-w64-x86-64-dev; do
    mkdir -p "$d/licences/$p"
    cp "/usr/share/doc/$p/copyright" "$d/licences/$p/"
done
(cd "$sortie" && zip -qrX "$nom.zip" "$nom")
echo "$sortie/$nom.zip: $(du -k "$sortie/$nom.zip" | cut -f1) KiB"
