#!/bin/sh
# Builds everything in the default preset and runs every test.
set -e
cd "$(dirname "$0")"
. tools/deps.sh
gridiron_need_packages
gridiron_build default
gridiron_ctest default
