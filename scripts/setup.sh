#!/usr/bin/env bash
# Installs the Debian packages that are missing. Sourced by run.sh and test.sh.
#
# run.sh calls `ovrando_install_build`: what building and running the program
# need (the compiler, CMake and Ninja, the libraries it links, Qt and its image
# plugins, and what the release tree itself builds: its benchmark program and
# randomized pairing tests). No server, browser, office suite or test tool.
#
# test.sh calls `ovrando_install_tests`: the same, then what the tests need
# besides (the servers they start as peers, the browser, the office suite, the
# fuzzing compiler and the tools that read the program's output back). The
# tests start those servers themselves on high ports of 127.0.0.1 with their
# own configuration, so no service that the install brings is left running or
# enabled on the machine: each unit the install enabled is disabled again.
set -euo pipefail

OVRANDO_BUILD_PACKAGES=(
    cmake ninja-build g++ make pkg-config
    libgtest-dev libgmock-dev libbenchmark-dev
    libbz2-dev libutf8proc-dev
    qt6-base-dev qt6-image-formats-plugins
    libboost-math-dev libmuparser-dev
    libxlsxwriter-dev libminizip-dev libexpat1-dev
    libcurl4-openssl-dev libidn2-dev libssh2-1-dev libpcre2-dev
)

OVRANDO_TEST_PACKAGES=(
    clang-format
    xvfb xauth openbox libxcb1-dev
    bzip2
    php-cli libxml2-utils chromium pgn-extract
    libreoffice-calc-nogui
    python3-pyftpdlib tinyproxy microsocks dante-server
    python3-asyncssh openssh-client python3-aiosmtpd openssl
    openssh-server vsftpd libpam-wrapper
    python3-openpyxl
    poppler-utils zbar-tools
    clang libclang-rt-14-dev lld
)

ovrando_sudo() {
    if [ "$(id -u)" -ne 0 ]; then sudo "$@"; else "$@"; fi
}

# The enabled units' links (the *.wants and *.requires folders of systemd, and
# the start links of the old init scripts), one a line.
ovrando_enabled_links() {
    {
        find /etc/systemd/system -mindepth 2 -maxdepth 2 -type l \
            \( -path '*.wants/*' -o -path '*.requires/*' \) 2>/dev/null
        find /etc/rc2.d /etc/rc3.d /etc/rc4.d /etc/rc5.d -maxdepth 1 -name 'S*' 2>/dev/null
    } | sort
}

# Installs the missing ones among the packages given.
ovrando_install() {
    local missing=() p
    for p in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
            missing+=("$p")
        fi
    done
    [ ${#missing[@]} -gt 0 ] || return 0
    echo "Installing: ${missing[*]}"
    # Keep the packages from starting any service while they install
    # (policy-rc.d answers "not allowed"); the links they enable are undone below.
    local policy=/usr/sbin/policy-rc.d own_policy="" before after
    if [ ! -e "$policy" ]; then
        printf '#!/bin/sh\nexit 101\n' | ovrando_sudo tee "$policy" >/dev/null
        ovrando_sudo chmod 755 "$policy"
        own_policy=1
    fi
    before=$(ovrando_enabled_links)
    ovrando_sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive ovrando_sudo apt-get install -y -qq "${missing[@]}"
    after=$(ovrando_enabled_links)
    if [ -n "$own_policy" ]; then ovrando_sudo rm -f "$policy"; fi
    ovrando_disable_new_units "$before" "$after"
}

# Disables (and stops, where one runs) every unit whose enable link is in the
# second list and not in the first: the services, sockets and timers that the
# install enabled. What the machine had enabled before stays as it was.
ovrando_disable_new_units() {
    local units link unit
    units=$(comm -13 <(printf '%s\n' "$1") <(printf '%s\n' "$2") | while read -r link; do
        [ -n "$link" ] || continue
        case "$link" in
            /etc/rc?.d/*) unit=${link##*/}; unit=${unit#S[0-9][0-9]}; echo "$unit.service" ;;
            *) echo "${link##*/}" ;;
        esac
    done | sort -u)
    [ -n "$units" ] || return 0
    for unit in $units; do
        # A template's instance link (getty@tty1.service) is disabled by its own name.
        ovrando_sudo systemctl disable --quiet "$unit" 2>/dev/null ||
            ovrando_sudo rm -f "/etc/systemd/system/"*.wants/"$unit"
        if [ -d /run/systemd/system ] && systemctl is-active --quiet "$unit" 2>/dev/null; then
            ovrando_sudo systemctl stop "$unit" || true
        fi
    done
    echo "Disabled the services the install enabled (the tests start their own): $(echo $units)"
}

ovrando_install_build() {
    ovrando_install "${OVRANDO_BUILD_PACKAGES[@]}"
}

ovrando_install_tests() {
    ovrando_install "${OVRANDO_BUILD_PACKAGES[@]}" "${OVRANDO_TEST_PACKAGES[@]}"
}
