#!/usr/bin/env bash
# The designer's editor in a real window, on a scratch copy of the asset folder:
# started without arguments it shows the editor's usual picture until Tab; with
# --new 40 FILE it creates FILE, Tab shows the bar, a key and a click on the bar
# select codes there, a Shift-drag paints a run that one Ctrl+Z takes back and
# Ctrl+Y restores, Insert and Delete change the width, Ctrl+S writes FILE and
# Assets/level.txt is untouched. Leaves a screenshot of the bar in the build
# folder (and in docs/editor-bar.png when KESTRUN_UPDATE_DOCS=1).
source "$(dirname "$0")/lib.sh"

EDITOR="$BUILD_DIR/kestrun_editor"
TITLE="The Grellik Level Editor"
CELL=32
# The bar's code slots: four to a row, 160 x 36 pixels, from y = 2.
SLOT_W=160
SLOT_H=36

[ -x "$EDITOR" ] || fail "no editor program at $EDITOR"
editor_scratch
cp "$scratch/assets/level.txt" "$scratch/level-before.txt"

# Starts the editor in the scratch folder with arguments $@; sets editor_pid and id.
start_editor() {
    launch bash -c 'cd "$1" && shift && exec "$@" </dev/null >>editor.log 2>&1' editor \
        "$scratch" "$EDITOR" "$@"
    editor_pid=$LAUNCHED_PID
    id=$(wait_window "$TITLE") || fail "no window titled '$TITLE'"
    wait_drawn "$id" || fail "the editor never drew its window"
    focus_window "$id"
}
slot() { # picture of the bar slot of table row $2 in screenshot $1
    local i=$2
    /usr/bin/convert "$1" -crop "${SLOT_W}x${SLOT_H}+$((i % 4 * SLOT_W))+$((2 + i / 4 * SLOT_H))" \
        +repage "$1.slot$i.png"
    echo "$1.slot$i.png"
}
# Waits up to 5 s until file $1 holds exactly the rows in the rest of the arguments.
wait_rows() {
    local file=$1
    shift
    printf '%s\n' "$@" >"$scratch/expected.txt"
    for _ in $(seq 1 50); do
        cmp -s "$file" "$scratch/expected.txt" && return 0
        sleep 0.1
    done
    diff "$scratch/expected.txt" "$file" >&2 || true
    return 1
}
save() {
    chord Control_L s
}

# 1. No arguments: the usual picture, and again once the bar is hidden.
start_editor
point $((7 * CELL + 5)) $((9 * CELL + 5))
plain=$(shot "$id" editor-plain)
[ "$(pixels_differing "$plain" "$REPO_DIR/docs/editor.png")" = 0 ] ||
    fail "without the bar the picture differs from the editor's usual one, docs/editor.png" \
        "(refresh it with KESTRUN_UPDATE_DOCS=1 if the shipped level changed)"
press Tab
with_bar=$(shot "$id" editor-plain-bar)
[ "$(pixels_differing "$plain" "$with_bar")" -gt 0 ] || fail "Tab showed no bar"
press Tab
hidden=$(shot "$id" editor-plain-hidden)
[ "$(pixels_differing "$plain" "$hidden")" = 0 ] || fail "a second Tab left a mark"
press Escape
[ "$(wait_exit "$editor_pid" 10)" = 0 ] || fail "the editor did not end on Escape"

# 2. --new 40 FILE: made, edited, saved; the working level untouched.
new="$scratch/new level.txt"
start_editor --new 40 "$new"
empty=$(printf '%*s' 40 '' | tr ' ' '.')
ground=$(printf '%*s' 40 '' | tr ' ' 'G')
rows=()
for ((r = 0; r < 14; r++)); do rows[r]=$empty; done
rows[14]=$ground
wait_rows "$new" "${rows[@]}" || fail "--new did not make a 40 x 15 level with a ground row"

press Tab
point $((5 * CELL + 5)) $((9 * CELL + 5))
before=$(shot "$id" editor-bar-g)
press c
after=$(shot "$id" editor-bar-c)
# G is the table's row 0, C its row 7, P its row 1.
[ "$(pixels_differing "$(slot "$before" 0)" "$(slot "$after" 0)")" -gt 0 ] || fail "G still marked after c"
[ "$(pixels_differing "$(slot "$before" 7)" "$(slot "$after" 7)")" -gt 0 ] || fail "C not marked after c"
click $((SLOT_W + 50)) $((2 + SLOT_H / 2)) # P's slot
picked=$(shot "$id" editor-bar-p)
[ "$(pixels_differing "$(slot "$after" 1)" "$(slot "$picked" 1)")" -gt 0 ] || fail "a click on P did not mark it"
[ "$(pixels_differing "$(slot "$after" 7)" "$(slot "$picked" 7)")" -gt 0 ] || fail "C still marked after the click on P"

# A Shift-drag along row 8 from column 2 to 9 paints P; one step undoes it all.
point $((2 * CELL + 10)) $((8 * CELL + 10))
xdotool keydown Shift_L
xdotool mousedown 1
for column in 3 4 5 6 7 8 9; do
    point $((column * CELL + 10)) $((8 * CELL + 12))
done
xdotool mouseup 1
xdotool keyup Shift_L
sleep 0.2
shot "$id" editor-bar >/dev/null # the picture in docs/editor.md: a stroke not yet saved
save
painted=("${rows[@]}")
painted[8]="..PPPPPPPP${empty:10}"
wait_rows "$new" "${painted[@]}" || fail "the Shift-drag did not paint columns 3 to 10 of row 9"
chord Control_L z
save
wait_rows "$new" "${rows[@]}" || fail "one Ctrl+Z did not take the whole stroke back"
chord Control_L y
save
wait_rows "$new" "${painted[@]}" || fail "Ctrl+Y did not restore the stroke"

# Insert at column 6 (a P column) widens the level, two Deletes narrow it.
point $((5 * CELL + 10)) $((11 * CELL + 10))
press Insert
save
widened=()
for ((r = 0; r < 15; r++)); do widened[r]="${painted[r]:0:5}${painted[r]:5:1}${painted[r]:5}"; done
wait_rows "$new" "${widened[@]}" || fail "Insert did not copy the pointer's column"
press Delete Delete
save
narrowed=()
for ((r = 0; r < 15; r++)); do narrowed[r]="${widened[r]:0:5}${widened[r]:7}"; done
wait_rows "$new" "${narrowed[@]}" || fail "two Deletes did not remove two columns"
[ "${#narrowed[0]}" = 39 ] || fail "the level is ${#narrowed[0]} columns wide, not 39"

press Escape
[ "$(wait_exit "$editor_pid" 10)" = 0 ] || fail "the editor did not end on Escape"
cmp -s "$scratch/assets/level.txt" "$scratch/level-before.txt" || fail "Assets/level.txt changed"
echo "ok"
