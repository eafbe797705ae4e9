#!/usr/bin/env bash
# Main menu; the level select of a fresh copy of the assets read off the screen
# (no time yet, nothing running into the window's edge); a level with its HUD;
# Escape back to the level select with the arrow kept; Escape to end. Then a
# second run reads recorded best times off the level select.
source "$(dirname "$0")/lib.sh"

scratch=$(scratch_assets)
at_exit 'end_launched "${pid:-}"'
cd "$scratch"
# Each reference fails when one of its labels runs into the window's right edge.
"$BUILD_DIR/kestrun_menu_reference" expected.bmp \
    "Level 1 - Best Time: --" "Level 2 - Best Time: --" "Level 3 - Best Time: --"
"$BUILD_DIR/kestrun_menu_reference" invented.bmp \
    "Level 1 - Best Time: 99999S" "Level 2 - Best Time: --" "Level 3 - Best Time: --" &&
    fail "the reference does not see a label running into the edge"
"$BUILD_DIR/kestrun_menu_reference" longest.bmp \
    "Level 1 - Best Time: 999S" "Level 2 - Best Time: 999S" "Level 3 - Best Time: 999S"

launch "$BUILD_DIR/kestrun"
pid=$LAUNCHED_PID
win=$(wait_window "Kestrun 2") || fail "no window titled Kestrun 2"
focus_window "$win"
sleep 0.5
shot "$win" main-menu > /dev/null

press Return
sleep 0.5
select=$(shot "$win" level-select)
diff_ok=$(pixels_differing "$select" expected.bmp)
diff_wrong=$(pixels_differing "$select" invented.bmp)
echo "level select differs from the expected picture in $diff_ok pixels, from an invented time in $diff_wrong"
[ "$diff_ok" -eq 0 ] || fail "the fresh level select does not say that no level has a time"
[ "$diff_wrong" -gt 0 ] || fail "the comparison cannot tell an invented time from none"

press Return
sleep 0.7
play=$(shot "$win" level1)
hud=$(dark_share "$play" 110x22+60+30)
echo "dark share of the score line: $hud"
awk -v s="$hud" 'BEGIN { exit !(s > 0.03) }' || fail "no HUD text on the level"

press Escape
sleep 0.5
back=$(shot "$win" level-select-after-play)
[ "$(pixels_differing "$back" expected.bmp)" -eq 0 ] || fail "the level select changed after Escape"

press Escape
status=$(wait_exit "$pid" 10) || fail "the game did not end on Escape from the level select"
[ "$status" = "0" ] || fail "exit status $status"

printf '7\n345\n56' > assets/highscores.txt
"$BUILD_DIR/kestrun_menu_reference" records.bmp \
    "Level 1 - Best Time: 7S" "Level 2 - Best Time: 345S" "Level 3 - Best Time: 56S"
launch "$BUILD_DIR/kestrun"
pid=$LAUNCHED_PID
win=$(wait_window "Kestrun 2") || fail "no window titled Kestrun 2 on the second run"
focus_window "$win"
sleep 0.5
press Return
sleep 0.5
select=$(shot "$win" level-select-records)
diff_ok=$(pixels_differing "$select" records.bmp)
echo "with records the level select differs from the expected picture in $diff_ok pixels"
[ "$diff_ok" -eq 0 ] || fail "the level select does not show 7, 345 and 56"
press Escape
status=$(wait_exit "$pid" 10) || fail "the game did not end on Escape on the second run"
[ "$status" = "0" ] || fail "exit status $status on the second run"
echo "PASS"
