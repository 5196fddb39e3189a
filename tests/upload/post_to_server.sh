#!/usr/bin/env bash
# Posts a standard-run body through the program's WinINet upload, under Wine, to the results
# server as a real host runs it (nginx + PHP-FPM + PostgreSQL, started by server/deploy/local.sh
# on this machine only), and checks what the server stored.
# Usage: tests/upload/post_to_server.sh [BUILD_DIR]   (default build/win; needs
#        BUILD_DIR/bin/tarvik_win32_tests.exe, Wine, and what tools/install-deps.sh installs)
# Prints "upload-live: N passed, M failed" and exits non-zero when anything failed.
set -uo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
root=$(cd "$here/../.." && pwd)
build=${1:-build/win}
case $build in /*) ;; *) build=$root/$build ;; esac
tests_exe=$build/bin/tarvik_win32_tests.exe

passed=0
failed=0
check() {  # check NAME CONDITION-STATUS [DETAIL]
    if [ "$2" -eq 0 ]; then
        passed=$((passed + 1))
    else
        failed=$((failed + 1))
        echo "upload-live: FAILED: $1${3:+ ($3)}" >&2
    fi
}
finish() {
    echo "upload-live: $passed passed, $failed failed"
    [ "$failed" -eq 0 ]
    exit
}

if [ ! -f "$tests_exe" ]; then
    check "test program $tests_exe exists" 1
    finish
fi

# First the server: this script runs itself again inside the deployment.
if [ -z "${TARVIK_DEPLOY_URL:-}" ]; then
    "$root/server/deploy/local.sh" --backend pgsql -- "$0" "$build"
    status=$?
    if [ $status -ne 0 ] && [ $status -ne 1 ]; then
        check "the results server (nginx, PHP-FPM, PostgreSQL) starts" 1 "exit $status"
        finish
    fi
    exit $status
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/tarvik-upload-live.XXXXXX")
trap 'rm -rf "$work"' EXIT

# The client goes straight to the server, never through a proxy of the caller's environment.
unset http_proxy https_proxy HTTP_PROXY HTTPS_PROXY all_proxy ALL_PROXY
export TARVIK_RESULTS_SERVER=${TARVIK_DEPLOY_URL#http://}
"$root/tools/wine/run-in-prefix.sh" "$tests_exe" --gtest_filter='UploadLive*' >"$work/test.log" 2>&1
status=$?
tr -d '\r' <"$work/test.log" >"$work/test.txt"
check "in-process live upload test passes" $status "exit $status; see output below"
grep -q '^\[  PASSED  \] 1 test' "$work/test.txt"
check "the live test ran rather than skipped" $?
if grep -q 'SKIPPED' "$work/test.txt" || [ $status -ne 0 ]; then
    cat "$work/test.txt" >&2
fi

body=$(sed -n 's/^upload-live body: //p' "$work/test.txt")
[ -n "$body" ]
check "the test printed the body it sent" $?

# TARVIK_RESULTS_* name the deployment's database.
stored=$(php -r '
    $db = new PDO(getenv("TARVIK_RESULTS_DSN"), getenv("TARVIK_RESULTS_USER"), getenv("TARVIK_RESULTS_PASSWORD"));
    $rows = $db->query("SELECT body FROM results")->fetchAll(PDO::FETCH_COLUMN);
    if (count($rows) !== 1) { fwrite(STDERR, count($rows) . " rows stored\n"); exit(1); }
    echo is_resource($rows[0]) ? stream_get_contents($rows[0]) : $rows[0];' 2>"$work/php-check.log")
check "exactly one row stored" $? "$(cat "$work/php-check.log")"
[ -n "$body" ] && [ "$stored" = "$body" ]
check "stored body equals the body sent" $? "sent '$body', stored '$stored'"
finish
