#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the program need,
# only those that are missing.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config git ccache python3
  libssl-dev                                # password digests (libcrypto)
  libgtest-dev libgmock-dev libbenchmark-dev  # tests and benchmarks
  qt6-base-dev libgl-dev                    # command line and windows
  clang libclang-rt-14-dev                  # fuzzing
  libreoffice-writer-nogui                  # checks that documents open in a word processor
  xvfb xauth dbus dbus-x11 at-spi2-core python3-pyatspi  # the window under a real X server, read by a screen reader
  desktop-file-utils appstream shared-mime-info          # desktop integration checks
  fonts-dejavu-core fonts-liberation                     # the fonts the documents and windows are drawn with
  poppler-utils                             # compares the viewer's PDFs with the word processor's
  cups printer-driver-cups-pdf              # printing on a real queue of the system's print service
  dpkg-dev lintian                          # the Debian package: its dependencies and its check
  help2man bash-completion                  # the command line's manual page and its completion test
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo=""
  if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
