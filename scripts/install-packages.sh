#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the editor need, when any is missing.
set -euo pipefail

packages=(
    cmake ninja-build ccache g++ clang libclang-rt-14-dev clang-format-14
    libgtest-dev libgmock-dev libbenchmark-dev
    qt6-base-dev qt6-base-dev-tools qt6-svg-dev qt6-translations-l10n zlib1g-dev
    fonts-liberation fonts-dejavu-core fonts-lyx xvfb xauth xdotool poppler-utils
    dpkg-dev desktop-file-utils libxml2-utils w3c-sgml-lib shared-mime-info lintian appstream bash-completion
    at-spi2-core python3-pyatspi
)

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

# Seconds to wait for another package manager (an automatic update, another install) to finish.
lock_wait=600
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"

# apt-get waits for dpkg's locks through DPkg::Lock::Timeout, but update takes the package lists'
# lock without waiting (apt 2.6): it is tried again while another package manager holds that lock.
update_lists() {
    local waited=0 output
    while ! output=$($sudo env LC_ALL=C apt-get update -qq 2>&1); do
        if [[ $output != *"Could not get lock"* ]] || [ $waited -ge $lock_wait ]; then
            printf '%s\n' "$output" >&2
            return 1
        fi
        [ $waited -eq 0 ] && echo "Waiting for another package manager to finish..."
        sleep 5
        waited=$((waited + 5))
    done
    [ -z "$output" ] || printf '%s\n' "$output"
}

echo "Installing: ${missing[*]}"
update_lists
DEBIAN_FRONTEND=noninteractive $sudo apt-get -o DPkg::Lock::Timeout=$lock_wait install -y -qq "${missing[@]}"
