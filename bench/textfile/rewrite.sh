#!/usr/bin/env bash
# The line-break rewrite against its peers: LF to CR LF of a 256 MiB file of 40-byte lines, in place
# and flushed to disk, timed side by side with hyperfine against unix2dos, sed -i and a plain copy
# with sync; then the rewrite's peak memory for a 256 MiB and a 2 GiB file.
# Usage: bench/textfile/rewrite.sh [work folder, default build/bench/textfile-data]  (needs 5 GiB free)
set -euo pipefail
cd "$(dirname "$0")/../.."
source scripts/deps.sh
ensure_packages "${ZELMORA_BUILD_PACKAGES[@]}" libbenchmark-dev hyperfine dos2unix time

cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DZELMORA_BENCH=ON >/dev/null
cmake --build build/bench --target textfile_rewrite >/dev/null
REWRITE=$PWD/build/bench/bench/textfile/textfile_rewrite

WORK=${1:-build/bench/textfile-data}
mkdir -p "$WORK"
WORK=$(cd "$WORK" && pwd)
trap 'rm -f "$WORK"/*.txt "$WORK"/*.tmp' EXIT

# lines <MiB> <file>: whole 40-byte lines ending in LF. (yes ends on a broken pipe, which is fine.)
lines() {
    (set +o pipefail; yes 'a line of some ordinary text: 40 bytes.' | head -n $(($1 * 1048576 / 40)) >"$2")
}

lines 256 "$WORK/original.txt"
echo "The output of zelmora, unix2dos and sed -i (the same checksum thrice):"
for tool in "$REWRITE" "unix2dos -q"; do
    cp "$WORK/original.txt" "$WORK/file.txt"
    $tool "$WORK/file.txt"
    md5sum <"$WORK/file.txt"
done
cp "$WORK/original.txt" "$WORK/file.txt"
sed -i 's/$/\r/' "$WORK/file.txt"
md5sum <"$WORK/file.txt"

hyperfine --warmup 1 --runs 10 --prepare "cp '$WORK/original.txt' '$WORK/file.txt' && sync" \
    -n zelmora "'$REWRITE' '$WORK/file.txt'" \
    -n unix2dos "unix2dos -q '$WORK/file.txt' && sync" \
    -n "sed -i" "sed -i 's/\$/\\r/' '$WORK/file.txt' && sync" \
    -n "cat && sync" "cat '$WORK/file.txt' > '$WORK/copy.txt' && sync"

echo "Peak memory of the rewrite (maximum resident set size):"
for mib in 256 2048; do
    lines "$mib" "$WORK/file.txt"
    sync
    echo "  $mib MiB: $(/usr/bin/time -f %M "$REWRITE" "$WORK/file.txt" 2>&1) KiB"
done
