#!/usr/bin/env bash
# Times the level checker program of this tree against the one of an older
# revision, side by side in one run: each level is checked by the two in turn,
# ROUNDS times (old, new, old, new, ...), each run a whole process measured by
# /usr/bin/time (wall and processor seconds, peak resident memory). Prints per
# level the medians, the median of the pairwise ratios old/new, and the peaks.
# Usage: tools/checker-side-by-side.sh BUILD_DIR [LEVEL...]
# Environment: CHECKER_BASELINE (revision, default ab89dcd: the checker before it
# was made fast), CHECKER_ROUNDS (default 5). The older checker is built once in
# a scratch worktree and kept as BUILD_DIR/checker-BASELINE/kestrun_levelcheck.
set -euo pipefail

build=${1:?usage: checker-side-by-side.sh BUILD_DIR [LEVEL...]}
shift
root=$(cd "$(dirname "$0")/.." && pwd)
case "$build" in /*) ;; *) build="$root/$build" ;; esac
baseline=${CHECKER_BASELINE:-ab89dcd}
rounds=${CHECKER_ROUNDS:-5}
new="$build/kestrun_levelcheck"
old="$build/checker-$baseline/kestrun_levelcheck"
cd "$root"

if [ ! -x "$old" ]; then
    echo "Building the checker of $baseline in a scratch worktree (once)..."
    scratch=$(mktemp -d)
    trap 'git -C "$root" worktree remove --force "$scratch/src" > /dev/null 2>&1 || true; rm -rf "$scratch"' EXIT
    git -C "$root" worktree add --detach "$scratch/src" "$baseline" > /dev/null 2>&1
    launcher=()
    if command -v ccache > /dev/null; then
        launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
    fi
    cmake -S "$scratch/src" -B "$scratch/build" -DKESTRUN_TESTS=OFF -DCMAKE_BUILD_TYPE=Release \
        "${launcher[@]}" > /dev/null
    cmake --build "$scratch/build" -j 2 --target kestrun_levelcheck > /dev/null
    mkdir -p "$(dirname "$old")"
    cp "$scratch/build/kestrun_levelcheck" "$old"
fi

levels=("$@")
if [ ${#levels[@]} -eq 0 ]; then
    generated="$build/checker-levels"
    mkdir -p "$generated"
    "$build/kestrun_checker_levels" "$generated"
    levels=(assets/levels/level1.txt assets/levels/level2.txt assets/levels/level3.txt
            "$generated"/*.txt)
fi

# One run: prints "wall user+sys peakKB exitStatus".
measure() {
    local out
    out=$(mktemp)
    set +e
    /usr/bin/time -f '%e %U %S %M %x' -o "$out" "$1" "$2" > /dev/null 2>&1
    set -e
    tail -n 1 "$out" | awk '{ printf "%s %.2f %s %s\n", $1, $2 + $3, $4, $5 }'
    rm -f "$out"
}

echo
echo "Level checker: $baseline (old) against this tree (new), $rounds runs each, taken in turn:"
printf '  %-26s %6s %9s %9s %7s %9s %9s %7s %9s %9s\n' level status "old wall" "new wall" ratio \
    "old cpu" "new cpu" ratio "old peak" "new peak"
for level in "${levels[@]}"; do
    runs=$(mktemp)
    for ((i = 0; i < rounds; ++i)); do
        echo "old $(measure "$old" "$level")" >> "$runs"
        echo "new $(measure "$new" "$level")" >> "$runs"
    done
    awk -v name="$(basename "$level" .txt)" '
    function median(a, n,    i, j, t) {
        for (i = 2; i <= n; ++i) for (j = i; j > 1 && a[j - 1] > a[j]; --j) { t = a[j]; a[j] = a[j - 1]; a[j - 1] = t }
        return n % 2 ? a[(n + 1) / 2] : (a[n / 2] + a[n / 2 + 1]) / 2
    }
    $1 == "old" { ow[++o] = $2; oc[o] = $3; if ($4 > op) op = $4; os = $5 }
    $1 == "new" { nw[++n] = $2; nc[n] = $3; if ($4 > np) np = $4; ns = $5
                  rw[n] = ow[n] / ($2 > 0 ? $2 : 0.005); rc[n] = oc[n] / ($3 > 0 ? $3 : 0.005) }
    END {
        printf "  %-26s %6s %8.2fs %8.2fs %6.1fx %8.2fs %8.2fs %6.1fx %7.1fMB %7.1fMB\n",
            name, os "/" ns, median(ow, o), median(nw, n), median(rw, n), median(oc, o),
            median(nc, n), median(rc, n), op / 1024, np / 1024
    }' "$runs"
    rm -f "$runs"
done
echo "  (status: the exit statuses, old/new; ratio: the median of the ${rounds} pairwise old/new ratios;"
echo "   peak: the largest resident memory of any run)"

if ! command -v valgrind > /dev/null; then
    echo "valgrind not installed: no instruction counts"
    exit 0
fi
# Instructions of one whole check (every thread), which the machine's load does
# not change; slower to take, so each program runs once per level.
count() {
    local out total
    out=$(mktemp)
    valgrind --tool=callgrind --callgrind-out-file="$out" "$1" "$2" > /dev/null 2>&1 || true
    total=$(awk '/^summary:/ { print $2 }' "$out")
    rm -f "$out"
    echo "${total:-0}"
}
echo
echo "Instructions per check (callgrind, every thread):"
printf '  %-26s %15s %15s %7s\n' level old new ratio
for level in "${levels[@]}"; do
    old_count=$(count "$old" "$level")
    new_count=$(count "$new" "$level")
    awk -v name="$(basename "$level" .txt)" -v o="$old_count" -v n="$new_count" 'BEGIN {
        printf "  %-26s %15.0f %15.0f %6.1fx\n", name, o, n, (n > 0 ? o / n : 0) }'
done
