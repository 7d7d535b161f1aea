#!/usr/bin/env bash
# Usage: levels_test.sh PLAYTEST SCENARIO SEED SECONDS
#        levels_test.sh PLAYTEST SCENARIO SEED slow
# One seed plays one game at every graphics level, and the same game when the player changes the level in the pause
# dialog at SECONDS. With "slow" the game runs at 20 frames a second: at Medium it asks the low-frame-rate question
# and the player lowers the graphics, which must play the same game as Low, where it is never asked. The graphics level
# still decides by design whether pedestrians walk (not at Low) and how near the camera traffic is fully simulated
# (nearer at Medium than at High), so the scenarios chosen keep clear of both.
set -euo pipefail
result() { "$1" play "$2" --seed "$3" "${@:4}" 2>/dev/null | tail -n 1; }
hash_of() { sed 's/.*"state_hash": "\([0-9a-f]*\)".*/\1/' <<<"$1"; }
hashes=()
if [ "$4" = slow ]; then
  for quality in low medium; do
    log=$("$1" play "$2" --seed "$3" --fps 20 --quality $quality 2>&1)
    line=$(tail -n 1 <<<"$log")
    printf '%-48s %s\n' "--fps 20 --quality $quality" "$line"
    [[ $line == *'"result": "passed"'* ]]
    hashes+=("$(hash_of "$line")")
  done
  grep -q "the player lowers the graphics" <<<"$log" || { echo "the question was not asked at Medium"; exit 1; }
  [ "${hashes[0]}" = "${hashes[1]}" ]
  exit
fi
for run in "--quality low" "--quality medium" "--quality high" "--quality medium --change-level medium@$4" \
  "--quality medium --change-level low@$4" "--quality low --change-level high@$4"; do
  # shellcheck disable=SC2086
  line=$(result "$1" "$2" "$3" $run)
  printf '%-48s %s\n' "$run" "$line"
  [[ $line == *'"result": "passed"'* ]]
  hashes+=("$(hash_of "$line")")
done
# The same at each level, and the same whether the level was changed or kept in the pause dialog.
[ "${hashes[0]}" = "${hashes[1]}" ] && [ "${hashes[1]}" = "${hashes[2]}" ]
[ "${hashes[3]}" = "${hashes[4]}" ] && [ "${hashes[4]}" = "${hashes[5]}" ]
