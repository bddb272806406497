#!/usr/bin/env bash
# Runs the toolkit's open-and-index benchmark and the peer reader (web-ifc, through the shared
# peer script) on the same files in one run, and prints both figures and their ratio.
# usage: compare_peer.sh PEER_FOLDER FILE.ifc...   (PEER_FOLDER: a scratch folder where
#        `npm install web-ifc@0.0.78` was run and webifc-bench.js copied, outside the project;
#        the release build's ifcsvr_bench is taken from build/default, or from $IFCSVR_BENCH)
set -euo pipefail
peer=${1:?usage: compare_peer.sh PEER_FOLDER FILE.ifc...}
shift
if [ $# -eq 0 ]; then
  echo "usage: compare_peer.sh PEER_FOLDER FILE.ifc..." >&2
  exit 2
fi
root=$(cd "$(dirname "$0")/../../.." && pwd)
bench=${IFCSVR_BENCH:-$root/build/default/bin/ifcsvr_bench}
files=()
for f in "$@"; do
  files+=("$(cd "$(dirname "$f")" && pwd)/$(basename "$f")")
done
ours=$("$bench" --benchmark_filter='BM_OpenAndIndex' --benchmark_format=csv "${files[@]}" 2>/dev/null)
theirs=$(cd "$peer" && node webifc-bench.js "${files[@]}")
echo "file,toolkit MB/s,peer MB/s,ratio"
for path in "${files[@]}"; do
  f=$(basename "$path")
  # bytes_per_second is the sixth CSV field of the benchmark's row for the file
  mine=$(echo "$ours" | grep -F "\"BM_OpenAndIndex/$f\"" | cut -d, -f6)
  peerMb=$(echo "$theirs" | grep -F "$f" | sed 's/.*\t\([0-9.]*\) MB\/s$/\1/')
  awk -v f="$f" -v a="$mine" -v b="$peerMb" 'BEGIN { printf "%s,%.1f,%.1f,%.2f\n", f, a / 1e6, b, (a / 1e6) / b }'
done
