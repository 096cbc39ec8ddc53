#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, only those that are missing.
set -euo pipefail

packages=(cmake make g++ pkg-config python3 qt6-base-dev libsodium-dev libgtest-dev libgmock-dev libbenchmark-dev xdg-utils xvfb openbox)
# Xvfb: a virtual X display for the tests of the program's windows on a real display;
# openbox: a window manager on it, for the same tests where a window manager places the windows.
# --bench: also what the benchmarks need: the X Damage extension's library for the start-up timing, xauth for xvfb-run.
# --fuzz: also clang and its libFuzzer, for the fuzz targets.
case "${1:-}" in
  --bench) packages+=(libxcb-damage0-dev xauth) ;;
  --fuzz) packages+=(clang libclang-rt-14-dev) ;;
esac

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
  as_root=()
else
  as_root=(sudo)
fi
echo "Installing: ${missing[*]}"
"${as_root[@]}" apt-get update
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
