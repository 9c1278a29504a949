#!/usr/bin/env bash
# Set-up and build, then the main job on the bundled sample blade: the batch
# converter reads the native file and writes the blade in every format it knows.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
mkdir -p out
cd out
../build/strevo -open ../samples/blade.txt -sug -save blade.curve -save blade.geomturbo \
  -save blade.dat -save blade_copy.txt -savervs blade_rvs.txt
# The picture, the section report and the CAD file of the same blade.
../build/strevo -open ../samples/blade.txt -s blade.png -s blade.csv -s blade.step
echo "Written into out/:"
ls -l . blade_UG
