#!/bin/sh
# with_standin.sh STANDIN ANSWERS PORTFILE OPTION GAME ARGS...
# Starts a stand-in server (score or social network) on a free port with its answers (a folder or
# a file), runs the game pointed at it with OPTION (--score-server, --social-server), stops the
# stand-in and exits with the game's code.
standin=$1 answers=$2 portfile=$3 option=$4
shift 4
# The last run's file would otherwise be read before this stand-in truncates it.
rm -f "$portfile"
"$standin" "$answers" > "$portfile" &
pid=$!
tries=0
until grep -q '^listening on ' "$portfile" 2>/dev/null; do
  tries=$((tries + 1))
  if [ $tries -gt 200 ] || ! kill -0 $pid 2>/dev/null; then
    echo "the stand-in server $standin did not start" >&2
    kill $pid 2>/dev/null
    exit 1
  fi
  sleep 0.05
done
url=$(sed -n 's/^listening on //p' "$portfile")
# "@standin@" in an argument (--geocoder @standin@) becomes the stand-in's address.
for arg; do
  shift
  set -- "$@" "$(printf '%s' "$arg" | sed "s|@standin@|$url|g")"
done
"$@" "$option" "$url/"
code=$?
kill $pid
wait $pid 2>/dev/null
exit $code
