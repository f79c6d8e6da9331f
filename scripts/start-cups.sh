#!/usr/bin/env bash
# Starts the CUPS scheduler when it is not running and creates the cups-pdf queue ZelvoPdf that
# the printing tests print to. On a developer's machine it never fails: without CUPS those tests
# skip themselves. Under CI=true the queue must be there at the end, or it fails the run.
set -uo pipefail

sudo=""
[ "$(id -u)" -ne 0 ] && command -v sudo >/dev/null && sudo="sudo"

give_up() {
  if [ "${CI:-}" = "true" ]; then
    echo "start-cups: FAILED: $1; CI prints through the cups-pdf queue ZelvoPdf"
    exit 1
  fi
  echo "start-cups: $1; the CUPS printing tests will be skipped"
  exit 0
}

command -v cupsd >/dev/null || give_up "cupsd is not installed"
if ! lpstat -r 2>/dev/null | grep -q "is running"; then
  $sudo cupsd || give_up "cupsd could not start"
  for _ in $(seq 1 50); do
    lpstat -r 2>/dev/null | grep -q "is running" && break
    sleep 0.1
  done
fi
if ! lpstat -p ZelvoPdf >/dev/null 2>&1; then
  ppd=$(find /usr/share/ppd -name CUPS-PDF_opt.ppd 2>/dev/null | head -n1)
  [ -n "$ppd" ] || give_up "the CUPS-PDF driver is not installed"
  $sudo lpadmin -p ZelvoPdf -v cups-pdf:/ -P "$ppd" -E 2>/dev/null
fi
lpstat -p ZelvoPdf >/dev/null 2>&1 || give_up "the queue ZelvoPdf could not be created"
echo "start-cups: the cups-pdf queue ZelvoPdf is ready"
exit 0
