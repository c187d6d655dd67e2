#!/usr/bin/env bash
# The page's test driver, puppeteer-core as web/package-lock.json pins it: installed by npm ci, again
# only when the lock has changed since. The page's tests and its benchmark run it.
set -euo pipefail
cd "$(dirname "$0")/../web"
installed=node_modules/.package-lock.json
if [ ! -f "$installed" ] || [ package-lock.json -nt "$installed" ] || [ package.json -nt "$installed" ]; then
    npm ci --no-audit --no-fund
    touch "$installed"
fi
