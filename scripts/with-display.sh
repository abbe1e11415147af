#!/usr/bin/env bash
# Runs a command on a virtual display of its own. Xvfb picks the free display number itself
# (-displayfd), so window test groups started side by side - or by several checkouts at once - never
# race for the same one, as "xvfb-run -a" does.
set -euo pipefail

number_file=$(mktemp)
Xvfb -displayfd 3 -screen 0 800x1200x24 -nolisten tcp 3>"$number_file" 2>/dev/null &
server=$!
trap 'kill "$server" 2>/dev/null || true; wait "$server" 2>/dev/null || true; rm -f "$number_file"' EXIT

for _ in $(seq 200); do
    [[ -s "$number_file" ]] && break
    kill -0 "$server" 2>/dev/null || { echo "with-display: Xvfb did not start" >&2; exit 1; }
    sleep 0.05
done
number=$(tr -d '[:space:]' <"$number_file")
[[ -n "$number" ]] || { echo "with-display: Xvfb gave no display number within 10 s" >&2; exit 1; }

DISPLAY=":$number" "$@"
