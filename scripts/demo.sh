#!/usr/bin/env bash
# Set-up and build, then the main job on the bundled sample blade: the batch
# converter reads the native file and writes the blade in every format it knows.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
mkdir -p out
build/strevo -open samples/blade.txt -save out/blade.txt
echo "Written into out/:"
ls -l out
