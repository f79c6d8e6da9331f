#!/usr/bin/env bash
# Lists the test cases a run skipped, from the Qt Test logs of a build (BUILD/test-logs/*.txt)
# and, when given, ctest's own output (tests it did not run). A skip whose reason stands in
# tests/allowed-skips.txt is allowed; under CI=true any other skip fails, as a skipped case tests
# nothing yet counts as passed.
#
# Usage: scripts/check-skips.sh BUILD [CTEST-OUTPUT]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$1
ctest_output=${2:-}
allowed_file="$root/tests/allowed-skips.txt"

mapfile -t allowed < <(grep -v '^[[:space:]]*\(#\|$\)' "$allowed_file")
is_allowed() {
  local reason=$1 a
  for a in "${allowed[@]}"; do
    [ "$reason" = "$a" ] && return 0
  done
  return 1
}

bad=0
listed=0
shopt -s nullglob
for log in "$build"/test-logs/*.txt; do
  test=$(basename "$log" .txt)
  while IFS= read -r line; do
    entry=${line#SKIP   : }
    # "Class::function(tag) reason": the reason follows the first ") ".
    reason=${entry#*) }
    name="${entry%%) *})"
    listed=$((listed + 1))
    if is_allowed "$reason"; then
      echo "skipped (allowed): $test $name: $reason"
    else
      echo "skipped: $test $name: $reason"
      bad=$((bad + 1))
    fi
  done < <(grep '^SKIP   : ' "$log" || true)
done
if [ -n "$ctest_output" ] && [ -f "$ctest_output" ]; then
  while IFS= read -r line; do
    echo "not run by ctest: $line"
    bad=$((bad + 1))
    listed=$((listed + 1))
  done < <(grep -E '\*\*\*(Skipped|Not Run)|Not Run\b' "$ctest_output" || true)
fi

echo "skip check ($build): $listed skipped, $bad of them without an allowed reason."
echo "allowed reasons (tests/allowed-skips.txt):"
for a in "${allowed[@]}"; do echo "  - $a"; done
if [ "$bad" -gt 0 ] && [ "${CI:-}" = "true" ]; then
  echo "skip check: FAILED: under CI every skip must name an allowed reason"
  exit 1
fi
exit 0
