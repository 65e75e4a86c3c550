#!/bin/sh
# Runs a command on its own virtual X server with Mesa's software GL. Each
# test starts its search for a free display at a random number, so that tests
# run in parallel do not race for the same one.
export LIBGL_ALWAYS_SOFTWARE=1
unset QT_QPA_PLATFORM
debut=$(( 100 + $(od -An -N2 -tu2 /dev/urandom) % 30000 ))
exec xvfb-run -a -n "$debut" -s "-screen 0 1920x1080x24 -nolisten tcp" "$@"
