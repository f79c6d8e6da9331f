#!/usr/bin/env bash
# Starts the CUPS scheduler when it is not running and creates the cups-pdf queue ZelvoPdf that
# the printing tests print to. Never fails: without CUPS those tests skip themselves.
set -uo pipefail

sudo=""
[ "$(id -u)" -ne 0 ] && command -v sudo >/dev/null && sudo="sudo"

if ! command -v cupsd >/dev/null; then
  echo "start-cups: cupsd is not installed; the CUPS printing test will be skipped"
  exit 0
fi
if ! lpstat -r 2>/dev/null | grep -q "is running"; then
  $sudo cupsd || { echo "start-cups: cupsd could not start"; exit 0; }
  for _ in $(seq 1 50); do
    lpstat -r 2>/dev/null | grep -q "is running" && break
    sleep 0.1
  done
fi
if ! lpstat -p ZelvoPdf >/dev/null 2>&1; then
  ppd=$(find /usr/share/ppd -name CUPS-PDF_opt.ppd 2>/dev/null | head -n1)
  if [ -z "$ppd" ]; then
    echo "start-cups: the CUPS-PDF driver is not installed; the CUPS printing test will be skipped"
    exit 0
  fi
  $sudo lpadmin -p ZelvoPdf -v cups-pdf:/ -P "$ppd" -E 2>/dev/null \
    || echo "start-cups: could not create the queue ZelvoPdf"
fi
exit 0
