#!/usr/bin/env bash
# Installs the Debian packages the build needs, only when some are missing.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/options.sh"
script_options install-deps.sh "usage: scripts/install-deps.sh
Installs the Debian packages the build needs, only when some are missing (with sudo when not root).
Exit status: 0 when they are there; apt-get's status when they could not be installed." "" "$@"
[ $# -eq 0 ] || script_refuse install-deps.sh "unexpected argument '$1'"

packages=(build-essential cmake ninja-build pkg-config lld
          libgtest-dev libgmock-dev libbenchmark-dev
          libsdl1.2-dev libpng-dev zlib1g-dev libvorbisidec-dev libogg-dev
          libfreetype-dev libsqlite3-dev fonts-dejavu-core xdg-utils)

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$package")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
"${sudo_cmd[@]}" apt-get update
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
