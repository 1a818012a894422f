#!/usr/bin/env bash
# The line-break rewrite against its peers: LF to CR LF of a 256 MiB file, in place and flushed to
# disk, timed side by side with hyperfine against unix2dos, sed -i and a plain copy with sync, for two
# shapes of file: lines of 40 bytes, and short lines of random length (0 to 80 bytes, 6.5 million
# lines). Then the rewrite's peak memory for a 256 MiB and a 2 GiB file, and how soon a rewrite stops
# when asked to.
# Usage: bench/textfile/rewrite.sh [work folder, default build/bench/textfile-data]  (needs 5 GiB free)
set -euo pipefail
cd "$(dirname "$0")/../.."
source scripts/deps.sh
ensure_packages "${ZELMORA_BUILD_PACKAGES[@]}" libbenchmark-dev hyperfine dos2unix time jq

cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DZELMORA_BENCH=ON >/dev/null
cmake --build build/bench --target textfile_rewrite textfile_cancel zelmora >/dev/null
REWRITE=$PWD/build/bench/bench/textfile/textfile_rewrite
CANCEL=$PWD/build/bench/bench/textfile/textfile_cancel
ZELMORA=$PWD/build/bench/zelmora

WORK=${1:-build/bench/textfile-data}
mkdir -p "$WORK"
WORK=$(cd "$WORK" && pwd)
trap 'rm -f "$WORK"/*.txt "$WORK"/*.tmp "$WORK"/*.json' EXIT

# lines <MiB> <file>: whole 40-byte lines ending in LF. (yes ends on a broken pipe, which is fine.)
lines() {
    (set +o pipefail; yes 'a line of some ordinary text: 40 bytes.' | head -n $(($1 * 1048576 / 40)) >"$2")
}

# varied_lines <MiB> <file>: lines of 0 to 80 bytes (41 with the LF on average), the same every time.
varied_lines() {
    awk -v bytes=$(($1 * 1048576)) 'BEGIN {
        srand(1)
        text = "Short lines of text of varied length, as in a log, a listing or source code: 80 bytes."
        while (written < bytes) {
            length_ = int(rand() * 81)
            print substr(text, 1, length_)
            written += length_ + 1
        }
    }' >"$2"
}

# compare <name> <file>: the rewrite against its peers on a copy of the file.
compare() {
    echo "== $1: $(wc -c <"$2") bytes, $(wc -l <"$2") lines"
    echo "The output of zelmora, zelmora --rebuild, unix2dos and sed -i (the same checksum four times):"
    for tool in "$REWRITE" "$ZELMORA --rebuild" "unix2dos -q"; do
        cp "$2" "$WORK/file.txt"
        $tool "$WORK/file.txt"
        md5sum <"$WORK/file.txt"
    done
    cp "$2" "$WORK/file.txt"
    sed -i 's/$/\r/' "$WORK/file.txt"
    md5sum <"$WORK/file.txt"

    hyperfine --warmup 1 --runs 10 --prepare "cp '$2' '$WORK/file.txt' && sync" --export-json "$WORK/runs.json" \
        -n "zelmora's rewrite engine" "'$REWRITE' '$WORK/file.txt'" \
        -n "zelmora --rebuild" "'$ZELMORA' --rebuild '$WORK/file.txt'" \
        -n unix2dos "unix2dos -q '$WORK/file.txt' && sync" \
        -n "sed -i" "sed -i 's/\$/\\r/' '$WORK/file.txt' && sync" \
        -n "cat && sync" "cat '$WORK/file.txt' > '$WORK/copy.txt' && sync"
    echo "Medians, each against cat && sync (the goal for zelmora: at most 1.3 x):"
    jq -r '(.results[] | select(.command == "cat && sync") | .median) as $cat | .results[]
           | "  \(.command): \(.median * 1000 | round) ms, \(.median / $cat * 100 | round / 100) x"' \
        "$WORK/runs.json"
}

lines 256 "$WORK/lines40.txt"
compare "40-byte lines" "$WORK/lines40.txt"
varied_lines 256 "$WORK/varied.txt"
compare "short lines of varied length" "$WORK/varied.txt"

echo "Peak memory of the rewrite (maximum resident set size):"
for mib in 256 2048; do
    lines "$mib" "$WORK/file.txt"
    sync
    echo "  $mib MiB of 40-byte lines: $(/usr/bin/time -f %M "$REWRITE" "$WORK/file.txt" 2>&1) KiB"
done
sync
echo "  256 MiB of short varied lines: $(/usr/bin/time -f %M "$REWRITE" "$WORK/varied.txt" 2>&1) KiB"

echo "A stop asked for at 30 random moments of the rewrite of a 1 GiB file:"
lines 1024 "$WORK/file.txt"
sync
"$CANCEL" "$WORK/file.txt" 30
