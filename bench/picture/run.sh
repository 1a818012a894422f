#!/usr/bin/env bash
# Builds and runs the picture benchmarks; prints each effect's cost per pixel on 4096 x 4096 beside
# a memcpy of the same bytes from the same run, the window's calls against the 5 ms goal, and the
# time to read a 12000 x 9000 photo and to show the pictures again from memory (Reset and Swap).
set -euo pipefail
cd "$(dirname "$0")/../.."
source scripts/deps.sh
ensure_packages "${ZELMORA_BUILD_PACKAGES[@]}" libbenchmark-dev jq imagemagick
cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DZELMORA_BENCH=ON >/dev/null
cmake --build build/bench --target PictureBench PictureLoadBench >/dev/null
json=$(mktemp)
load_json=$(mktemp)
trap 'rm -f "$json" "$load_json"' EXIT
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

# A photo's worth of noise, made once: far beyond the readers' allocation limit if decoded whole.
photo=build/bench/photo-12000x9000.jpg
[ -f "$photo" ] || /usr/bin/convert -size 1200x900 xc: +noise Random -scale 1000% -quality 90 "$photo"
ZELMORA_PHOTO=$photo QT_QPA_PLATFORM=offscreen build/bench/bench/picture/PictureLoadBench \
    --benchmark_repetitions="${REPETITIONS:-5}" --benchmark_report_aggregates_only=true \
    --benchmark_format=json >"$load_json"
jq -r '
  [.benchmarks[] | select(.aggregate_name == "median" or .repetitions == 1)] as $runs
  | "", "A 12000 x 9000 JPEG, median of \($runs[0].repetitions) runs",
    "| what | ms |", "|---|---:|",
    ($runs[] | "| \(.run_name) | \(.real_time * 1000 | round / 1000) |")
' "$load_json"
