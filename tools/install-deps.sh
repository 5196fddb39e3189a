#!/usr/bin/env bash
# Installs what building and testing Tarvik needs on Debian/Ubuntu, when it is missing.
set -euo pipefail
packages=(cmake make g++ googletest libgtest-dev libbenchmark-dev zlib1g-dev clang libclang-rt-14-dev
          mingw-w64 wine wine64 xvfb xauth fp-utils imagemagick php-cli php-sqlite3 util-linux
          fonts-liberation
          # the results server as deployed (tests start their own instances) and its checks
          nginx php-fpm php-pgsql postgresql apache2-utils chromium)
missing=()
for package in "${packages[@]}"; do
    dpkg -s "$package" >/dev/null 2>&1 || missing+=("$package")
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    sudo_cmd=()
    [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
    "${sudo_cmd[@]}" apt-get update -qq
    # The server packages would start their system services (nginx on port 80, a PostgreSQL
    # cluster, PHP-FPM); the tests run private instances, so keep those from starting.
    policy=/usr/sbin/policy-rc.d
    own_policy=0
    if [ ! -e "$policy" ]; then
        printf '#!/bin/sh\nexit 101\n' | "${sudo_cmd[@]}" tee "$policy" >/dev/null
        "${sudo_cmd[@]}" chmod 0755 "$policy"
        own_policy=1
    fi
    status=0
    DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends \
        "${missing[@]}" >/dev/null || status=$?
    [ "$own_policy" = 1 ] && "${sudo_cmd[@]}" rm -f "$policy"
    exit "$status"
fi
