#!/usr/bin/env bash
# Installs the Debian packages the build needs, only those missing; `deps.sh fuzz` adds what
# `make fuzz` needs (clang and its libFuzzer).
set -euo pipefail
pkgs=(cmake g++ make pkg-config libgtest-dev libgmock-dev libbenchmark-dev nlohmann-json3-dev
      libsdl2-dev libgl-dev libcurl4-openssl-dev libfreetype-dev libharfbuzz-dev libpng-dev ccache
      fonts-dejavu-core fonts-wqy-microhei fonts-lohit-deva python3)
if [ "${1:-}" = fuzz ]; then
  pkgs+=(clang libclang-rt-14-dev)
fi
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "deps: installing ${missing[*]}"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
