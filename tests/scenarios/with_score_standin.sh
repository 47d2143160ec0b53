#!/bin/sh
# with_score_standin.sh STANDIN ANSWERS PORTFILE GAME ARGS...
# Starts the stand-in score server on a free port with the answers folder, runs the game pointed at
# it with --score-server, stops the stand-in and exits with the game's code.
standin=$1 answers=$2 portfile=$3
shift 3
"$standin" "$answers" > "$portfile" &
pid=$!
tries=0
until grep -q '^listening on ' "$portfile" 2>/dev/null; do
  tries=$((tries + 1))
  if [ $tries -gt 200 ] || ! kill -0 $pid 2>/dev/null; then
    echo "the stand-in score server did not start" >&2
    kill $pid 2>/dev/null
    exit 1
  fi
  sleep 0.05
done
url=$(sed -n 's/^listening on //p' "$portfile")
"$@" --score-server "$url/"
code=$?
kill $pid
wait $pid 2>/dev/null
exit $code
