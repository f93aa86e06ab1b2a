#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, when any is
# missing. Sourced by test.sh and run.sh.
set -euo pipefail

OVRANDO_PACKAGES=(
    cmake ninja-build g++ make pkg-config
    libgtest-dev libgmock-dev libbenchmark-dev
    libbz2-dev bzip2
    libutf8proc-dev
    clang-format
    qt6-base-dev qt6-image-formats-plugins xvfb xauth openbox
    libboost-math-dev libmuparser-dev
    libxlsxwriter-dev libminizip-dev
    libexpat1-dev
    php-cli libxml2-utils chromium pgn-extract
    libreoffice-calc-nogui ccache
    libcurl4-openssl-dev python3-pyftpdlib tinyproxy microsocks dante-server
    libssh2-1-dev libpcre2-dev python3-asyncssh openssh-client
    python3-aiosmtpd openssl
    openssh-server vsftpd libpam-wrapper
    python3-openpyxl
    poppler-utils zbar-tools
    clang libclang-rt-14-dev lld
)

missing=()
for p in "${OVRANDO_PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    SUDO=""
    [ "$(id -u)" -ne 0 ] && SUDO="sudo"
    # The servers among them (sshd, vsftpd) are test peers that the tests
    # start on high ports of 127.0.0.1 with their own configuration: keep the
    # packages from starting them as system services on ports 22 and 21.
    policy=/usr/sbin/policy-rc.d
    own_policy=""
    if [ ! -e "$policy" ]; then
        printf '#!/bin/sh\nexit 101\n' | $SUDO tee "$policy" >/dev/null
        $SUDO chmod 755 "$policy"
        own_policy=1
    fi
    $SUDO apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${missing[@]}"
    if [ -n "$own_policy" ]; then $SUDO rm -f "$policy"; fi
fi
