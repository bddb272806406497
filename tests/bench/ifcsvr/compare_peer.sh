#!/usr/bin/env bash
# Runs the toolkit's open-and-index benchmark and the peer reader (web-ifc, through the shared
# peer script) on the same files in one run, and prints both figures and their ratio.
# usage: compare_peer.sh PEER_FOLDER   (a scratch folder where `npm install web-ifc@0.0.78`
#        was run and webifc-bench.js copied, outside the project)
set -euo pipefail
peer=${1:?usage: compare_peer.sh PEER_FOLDER}
root=$(cd "$(dirname "$0")/../../.." && pwd)
bench="$root/build/default/bin/ifcsvr_bench"
data=${HS_SHARED_DIR:-$root/../shared}/data/ifc
files=(AC90R1-niedriha-V2-2x3.ifc 06-03-01_windows_in_curved_wall_vw.ifc export1.ifc)
ours=$("$bench" --benchmark_filter='BM_OpenAndIndex' --benchmark_format=csv 2>/dev/null)
theirs=$(cd "$peer" && node webifc-bench.js "${files[@]/#/$data/}")
echo "file,toolkit MB/s,peer MB/s,ratio"
for i in "${!files[@]}"; do
  f=${files[$i]}
  # bytes_per_second is the sixth CSV field of the benchmark's row for file i
  mine=$(echo "$ours" | grep "^\"BM_OpenAndIndex/$i\"" | cut -d, -f6)
  peerMb=$(echo "$theirs" | grep "^$f" | sed 's/.*\t\([0-9.]*\) MB\/s$/\1/')
  awk -v f="$f" -v a="$mine" -v b="$peerMb" 'BEGIN { printf "%s,%.1f,%.1f,%.2f\n", f, a / 1e6, b, (a / 1e6) / b }'
done
