#!/usr/bin/env bash
# Usage: repeatable_test.sh PLAYTEST SCENARIO
# The same seed gives the same game, whether or not it is drawn; another seed gives another.
set -euo pipefail
pictures=$(mktemp -d)
trap 'rm -rf "$pictures"' EXIT
result() { "$1" play "${@:2}" 2>/dev/null | tail -n 1; }

plain=$(result "$1" "$2" --seed 7)
drawn=$(result "$1" "$2" --seed 7 --shots "$pictures")
other=$(result "$1" "$2" --seed 8)
printf '%s\n' "$plain" "$drawn" "$other"
[ -n "$(ls "$pictures")" ]
[ "$plain" = "$drawn" ]
[ "$plain" != "$other" ]
