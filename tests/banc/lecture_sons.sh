#!/bin/sh
# Starts a private PulseAudio server with a null sink, runs the playback
# benchmark against it and stops the server. Usage: lecture_sons.sh <build>
set -e
dossier=$(mktemp -d)
export PULSE_RUNTIME_PATH="$dossier" PULSE_SERVER="unix:$dossier/native" QT_QPA_PLATFORM=offscreen
pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no \
  -L "module-null-sink sink_name=nul" \
  -L "module-native-protocol-unix auth-anonymous=1 socket=$dossier/native" >"$dossier/log" 2>&1 &
serveur=$!
trap 'kill $serveur; rm -rf "$dossier"' EXIT
for i in 1 2 3 4 5 6 7 8 9 10; do pactl info >/dev/null 2>&1 && break; sleep 0.3; done
pactl set-default-sink nul
"$1/banc_sons" || { cat "$dossier/log"; pactl list short sinks; exit 1; }
