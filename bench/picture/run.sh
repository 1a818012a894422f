#!/usr/bin/env bash
# Builds and runs the picture benchmarks; prints each effect's cost per pixel on 4096 x 4096 beside
# a memcpy of the same bytes from the same run, and the window's calls against the 5 ms goal.
set -euo pipefail
cd "$(dirname "$0")/../.."
source scripts/deps.sh
ensure_packages "${ZELMORA_BUILD_PACKAGES[@]}" libbenchmark-dev jq
cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DZELMORA_BENCH=ON >/dev/null
cmake --build build/bench --target PictureBench >/dev/null
json=$(mktemp)
trap 'rm -f "$json"' EXIT
build/bench/bench/picture/PictureBench --benchmark_repetitions="${REPETITIONS:-5}" \
    --benchmark_report_aggregates_only=true --benchmark_format=json >"$json"

jq -r '
  [.benchmarks[] | select(.aggregate_name == "median" or .repetitions == 1)] as $runs
  | ($runs[] | select(.run_name == "Memcpy") | 1e9 / .items_per_second) as $copy
  | "4096 x 4096, median of \($runs[0].repetitions) runs",
    "| what | ns per pixel | x memcpy |", "|---|---:|---:|",
    ($runs[] | select(.items_per_second) | (1e9 / .items_per_second) as $ns
      | "| \(.run_name) | \($ns * 1000 | round / 1000) | \($ns / $copy * 10 | round / 10) |"),
    "", "Window calls (261 x 213 area; width, height, left, top, type), goal 5 ms",
    "| call | ms | within goal |", "|---|---:|---|",
    ($runs[] | select(.run_name | startswith("Area"))
      | (if .time_unit == "us" then .real_time / 1000 else .real_time end) as $ms
      | "| \(.run_name) | \($ms * 1000 | round / 1000) | \(if $ms <= 5 then "yes" else "NO" end) |")
' "$json"
