#!/usr/bin/env bash
# The editor's live proof and play-test in a real window, on a scratch copy of
# the asset folder and a small level with exactly eight coins: Tab proves it
# completable and draws the route; a click that takes a coin away makes the
# verdict an error, Ctrl+Z brings back "completable"; F5 opens the play-test on
# the unsaved grid and Escape there comes back to the editor, the level file
# unchanged; F6 watches the route to the door; the editor takes its private
# temporary folder with it when it ends. A level with a bottomless pit gets
# its mark. The editor alone in a
# folder, without the tools beside it, still edits and saves, and says the
# proof is unavailable. Leaves a screenshot of the proof on a shipped level in
# the build folder (and docs/editor-proof.png with KESTRUN_UPDATE_DOCS=1).
source "$(dirname "$0")/lib.sh"

EDITOR="$BUILD_DIR/kestrun_editor"
TITLE="The Grellik Level Editor"
CELL=32
# The bar covers the top five rows of cells.
BAR_ROWS=5

for tool in kestrun_editor kestrun_levelcheck kestrun_playtest; do
    [ -x "$BUILD_DIR/$tool" ] || fail "no $tool in $BUILD_DIR"
done
editor_scratch

# Starts the editor program $1 in the scratch folder on level file $2; sets
# editor_pid and id; its output goes to $scratch/editor.log.
start_editor() {
    : >"$scratch/editor.log"
    mkdir -p "$scratch/tmp"
    launch bash -c 'cd "$1" && shift && TMPDIR="$PWD/tmp" exec "$@" </dev/null >>editor.log 2>&1' \
        _ "$scratch" "$@"
    editor_pid=$LAUNCHED_PID
    id=$(wait_window "$TITLE") || fail "no window titled '$TITLE'"
    wait_drawn "$id" || fail "the editor never drew its window"
    focus_window "$id"
}
# Waits up to $2 seconds for a line of the editor's log after line $3 to start
# with $1; prints the milliseconds it took.
wait_log() {
    local start now
    start=$(date +%s%N)
    for _ in $(seq 1 $(($2 * 20))); do
        if tail -n +"$(($3 + 1))" "$scratch/editor.log" | grep -q "^$1"; then
            now=$(date +%s%N)
            echo $(((now - start) / 1000000))
            return 0
        fi
        sleep 0.05
    done
    cat "$scratch/editor.log" >&2
    return 1
}
log_lines() { wc -l <"$scratch/editor.log"; }
# Pixels differing between two pictures within rows $3 to $4 of cells.
rows_differing() {
    local h=$((($4 - $3 + 1) * CELL))
    /usr/bin/convert "$1" -crop "640x$h+0+$(($3 * CELL))" +repage "$1.rows.png"
    /usr/bin/convert "$2" -crop "640x$h+0+$(($3 * CELL))" +repage "$2.rows.png"
    pixels_differing "$1.rows.png" "$2.rows.png"
}

# A room of 20 x 15 cells: the start, exactly eight coins and the door on its floor.
level="$scratch/small.txt"
{
    for _ in $(seq 1 13); do printf 'G..................G\n'; done
    printf 'G.E..CCCCCCCC...U..G\n'
    printf 'GGGGGGGGGGGGGGGGGGGG\n'
} >"$level"
cp "$level" "$scratch/small-before.txt"

# 1. Tab proves the level; the route is drawn along the floor.
start_editor "$EDITOR" "$level"
xdotool mousemove --window "$id" 5 $((7 * CELL + 5))
sleep 0.2
plain=$(shot "$id" editor-proof-plain)
mark=$(log_lines)
press Tab
took=$(wait_log "proof: completable" 10 "$mark") || fail "Tab did not prove the level completable"
sleep 0.3
proved=$(shot "$id" editor-proof-small)
[ "$(rows_differing "$plain" "$proved" 13 13)" -gt 0 ] || fail "no route drawn along row 14"
echo "completable $took ms after Tab"

# 2. A coin clicked away: an error; Ctrl+Z: completable again.
mark=$(log_lines)
click $((7 * CELL + 10)) $((13 * CELL + 10))
took=$(wait_log "proof: \(impossible\|1 error\)" 10 "$mark") || fail "taking a coin away was not an error"
echo "error $took ms after the click"
mark=$(log_lines)
chord Control_L z
took=$(wait_log "proof: completable" 10 "$mark") || fail "Ctrl+Z did not bring back completable"
echo "completable $took ms after Ctrl+Z"

# 3. F5 plays the unsaved grid: a ground cell placed first; Escape there comes back.
click $((10 * CELL + 10)) $((9 * CELL + 10))
press F5
play=$(wait_window "Kestrun 2 play-test: small.txt") || fail "F5 opened no play-test window"
# It plays the editor's private snapshot of the grid, edit included.
[ "$(sed -n 10p "$scratch"/tmp/kestrun-editor-*/small.txt)" = "G.........G........G" ] ||
    fail "the play-test did not get the unsaved grid"
focus_window "$play"
mark=$(log_lines)
press Escape
wait_log "play-test left before the level ended" 15 "$mark" >/dev/null ||
    fail "the editor did not hear the play-test end"
cmp -s "$level" "$scratch/small-before.txt" || fail "F5 wrote the level file"
focus_window "$id"
kill -0 "$editor_pid" 2>/dev/null || fail "the editor ended with the play-test"
# F6 watches the checker's route to the door; the watch ends by itself.
mark=$(log_lines)
press F6
wait_log "completed: " 40 "$mark" >/dev/null || fail "F6 did not watch the route to the door"
focus_window "$id"
chord Control_L s
for _ in $(seq 1 50); do
    cmp -s "$level" "$scratch/small-before.txt" || break
    sleep 0.1
done
[ "$(sed -n 10p "$level")" = "G.........G........G" ] || fail "the edit before F5 was lost"
press Escape
[ "$(wait_exit "$editor_pid" 10)" = 0 ] || fail "the editor did not end on Escape"
# Its private folder, used by the proof, the play-test and the watch, goes with it.
[ -z "$(ls -A "$scratch/tmp")" ] || fail "the editor left $(ls "$scratch/tmp") in its TMPDIR"

# 4. A bottomless pit under the floor gets its mark.
sed -i '15s/GGGGGGGGGGGGGGGGGGGG/GGGGGGGGGGGGGG..GGGG/' "$level"
start_editor "$EDITOR" "$level"
xdotool mousemove --window "$id" 5 $((7 * CELL + 5))
sleep 0.2
plain=$(shot "$id" editor-proof-pit-plain)
mark=$(log_lines)
press Tab
wait_log "proof: completable" 10 "$mark" >/dev/null || fail "the pit level was not proved"
sleep 0.3
pit=$(shot "$id" editor-proof-pit)
/usr/bin/convert "$plain" -crop "64x32+448+448" +repage "$plain.pit.png"
/usr/bin/convert "$pit" -crop "64x32+448+448" +repage "$pit.pit.png"
[ "$(pixels_differing "$plain.pit.png" "$pit.pit.png")" -gt 0 ] || fail "the pit has no mark"
# The pointer on the mark puts the finding's text in the bar's last line.
xdotool mousemove --window "$id" $((14 * CELL + 10)) $((14 * CELL + 10))
sleep 0.3
hover=$(shot "$id" editor-proof-pit-hover)
[ "$(rows_differing "$pit" "$hover" 4 4)" -gt 0 ] || fail "no finding's text under the pointer"
press Escape
[ "$(wait_exit "$editor_pid" 10)" = 0 ] || fail "the editor did not end on Escape"

# 5. The live proof on a shipped level, for the guide.
cp "$REPO_DIR/assets/levels/level1.txt" "$scratch/level1.txt"
start_editor "$EDITOR" "$scratch/level1.txt"
xdotool mousemove --window "$id" $((12 * CELL + 5)) $((11 * CELL + 5))
mark=$(log_lines)
press Tab
wait_log "proof: completable" 20 "$mark" >/dev/null || fail "level 1 was not proved"
sleep 0.3
shot "$id" editor-proof >/dev/null
press Escape
[ "$(wait_exit "$editor_pid" 10)" = 0 ] || fail "the editor did not end on Escape"

# 6. The editor alone, without its tools: it edits and saves, and says so.
mkdir "$scratch/alone"
cp "$EDITOR" "$scratch/alone/kestrun_editor"
cp "$scratch/small-before.txt" "$level"
start_editor "$scratch/alone/kestrun_editor" "$level"
mark=$(log_lines)
press Tab
wait_log "proof unavailable" 10 "$mark" >/dev/null || fail "the bar did not say the proof is unavailable"
click $((10 * CELL + 10)) $((9 * CELL + 10))
chord Control_L s
for _ in $(seq 1 50); do
    cmp -s "$level" "$scratch/small-before.txt" || break
    sleep 0.1
done
[ "$(sed -n 10p "$level")" = "G.........G........G" ] || fail "the editor alone did not edit and save"
press Escape
[ "$(wait_exit "$editor_pid" 10)" = 0 ] || fail "the editor alone did not end on Escape"
echo "ok"
