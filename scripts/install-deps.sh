#!/usr/bin/env bash
# Installs the Debian 12 packages the build, the programs and the tests need.
# Idempotent: does nothing (and prints nothing) when everything is already there.
set -euo pipefail

packages=(
  build-essential cmake ninja-build ccache pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-image-formats-plugins qt6-translations-l10n
  qt6-l10n-tools  # lupdate and lrelease: the literal texts' translations
  libtinyxml-dev libtiff-dev libhpdf-dev
  libtesseract-dev libleptonica-dev tesseract-ocr-eng tesseract-ocr-chi-sim
  tesseract-ocr-osd  # how a page lies and in which script
  libgstreamer1.0-dev libgstreamer-plugins-base1.0-dev
  gstreamer1.0-plugins-base gstreamer1.0-plugins-good
  libudev-dev fonts-noto-cjk xdg-utils
  libfontconfig-dev  # the font configuration is read while the application starts
  poppler-utils
  libjpeg-dev libjpeg-turbo-progs
  cups printer-driver-cups-pdf
  unrtf libxml2-utils tesseract-ocr
  libtiff-tools
  img2pdf  # baseline of bench_pdf
  clang libclang-rt-14-dev  # libFuzzer and the sanitizers for tests/fuzz
  lld  # links the many test executables several times faster
  xvfb xdotool x11-utils openbox imagemagick fonts-dejavu-core  # the whole-road test
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
