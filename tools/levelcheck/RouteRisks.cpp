/*
 * Measures how forgiving each jump of a found route is. The route is replayed once to get the
 * state before every step. Each jump press is then moved one frame at a time earlier and later,
 * with the other keys kept, and replayed until the player stands again. A shift counts when it
 * lands on the same floor as the route's own press, and each direction stops at its first miss.
 * Presses whose window is at most kTightFrames become notes.
 */
#include "tools/levelcheck/RouteRisks.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "common/CellTable.h"
#include "game/characters/Player.h"
#include "game/world/LevelPlay.h"

namespace {
constexpr int kCell = LevelPlay::kCellSize;
// A level step is one frame, so 16 ms here matches kStepSeconds.
constexpr double kFrameMilliseconds = 16.0;
constexpr double kStepSeconds = 0.016;
// A jump lands within this many steps or not at all (a fall through the whole
// area takes fewer).
constexpr int kLongestAir = 600;

// The move with a jump pressed too; Down cannot be combined with a jump.
bool withJump(Move move, Move& pressed) {
    switch (move) {
        case Move::Right:
            pressed = Move::RightJump;
            return true;
        case Move::Left:
            pressed = Move::LeftJump;
            return true;
        case Move::Stand:
            pressed = Move::Jump;
            return true;
        default:
            return false;
    }
}

// Rounds toward minus infinity, so a pixel left of or above the grid falls in a negative cell: -1
// gives -1, where plain division gives 0.
int floorDiv(long long value) {
    return static_cast<int>(value >= 0 ? value / kCell : -((-value + kCell - 1) / kCell));
}
}  // namespace

RouteRisks::RouteRisks(MoveSimulator& simulator_, const LevelCells& level_)
    : simulator(simulator_),
      level(level_),
      width(simulator_.player().getWidth()),
      height(simulator_.player().getHeight()) {}

// A state counts as standing when the simulator accepts a Jump from it; the state the jump leads
// to is thrown away.
bool RouteRisks::standing(const PlayerState& state) {
    PlayerState ignored;
    return simulator.step(state, Move::Jump, ignored);
}

bool RouteRisks::floorAt(int row, int column) const {
    if (row < 0 || row >= static_cast<int>(level.rows().size()) || column < 0 ||
        column >= static_cast<int>(level.rows()[row].size())) {
        return false;
    }
    // Only wall and platform cells hold the player up; a cell off the grid is never floor.
    const CellKind& kind = CellTable::of(level.rows()[row][column]);
    return kind.wall || kind.platform;
}

bool RouteRisks::sameFloor(const PlayerState& a, const PlayerState& b) const {
    if (a.y != b.y) {
        return false;
    }
    // y + height is the first pixel below the box, so this is the row the feet rest on.
    const int row = floorDiv(static_cast<long long>(a.y) + height);
    const int first = floorDiv(std::min(a.x, b.x));
    // first and last are the columns of the outer edges of both boxes together, and only the cells
    // strictly between are checked. For example, columns 3 to 7 need floor in 4, 5 and 6.
    const int last = floorDiv(static_cast<long long>(std::max(a.x, b.x)) + width - 1);
    // Each box stands on some floor cell under it; the cells between must be floor.
    for (int column = first + 1; column < last; ++column) {
        if (!floorAt(row, column)) {
            return false;
        }
    }
    return true;
}

bool RouteRisks::landing(PlayerState state, const std::vector<Move>& moves, int from, int after,
                         PlayerState& landed) {
    // The level's bottom in pixels; a state at or below it has fallen out.
    const long long bottom = static_cast<long long>(level.rows().size()) * kCell;
    for (int step = from; step < from + kLongestAir; ++step) {
        // Past the route's end the last keys stay held.
        const Move move = moves[static_cast<size_t>(std::min<long long>(step, moves.size() - 1))];
        PlayerState next;
        if (!simulator.step(state, move, next)) {
            return false;
        }
        state = next;
        if (state.y >= bottom) {
            return false;
        }
        // A standing state before step `after` is ignored. Otherwise a shifted press that comes
        // later, while the player still walks, would be taken for a landing.
        if (step >= after && standing(state)) {
            landed = state;
            return true;
        }
    }
    return false;
}

std::vector<PlayerState> RouteRisks::statesOf(const PlayerState& start,
                                              const std::vector<Move>& moves) {
    std::vector<PlayerState> states{start};
    for (Move move : moves) {
        PlayerState next;
        simulator.step(states.back(), move, next);
        states.push_back(next);
    }
    return states;
}

int RouteRisks::pressWindow(const PlayerState& start, const std::vector<Move>& moves, int press) {
    return windowAt(statesOf(start, moves), moves, press);
}

int RouteRisks::windowAt(const std::vector<PlayerState>& states, const std::vector<Move>& moves,
                         int press) {
    PlayerState routeLanding;
    // A route press that never lands again counts as a one-frame window, so it is reported as
    // tight.
    if (!landing(states[static_cast<size_t>(press)], moves, press, press, routeLanding)) {
        return 1;
    }
    int window = 1;
    for (int direction : {-1, 1}) {
        for (int offset = 1; offset <= kProbedFrames; ++offset) {
            const int moved = press + direction * offset;
            Move pressed;
            // A frame outside the route, or one whose keys cannot take a jump (Down), ends this
            // direction.
            if (moved < 0 || moved >= static_cast<int>(moves.size()) ||
                !withJump(withoutJump(moves[static_cast<size_t>(moved)]), pressed)) {
                break;
            }
            // The route's keys from the earlier of the two presses, the press moved.
            const int first = std::min(press, moved);
            // For example, press 10 moved to 9 replays from states[9] with step 9 jumping and step
            // 10 plain, after 0. Moved to 11, it replays from states[10] with step 10 plain and
            // step 11 jumping, after 1.
            std::vector<Move> shifted(moves.begin() + first, moves.end());
            shifted[static_cast<size_t>(press - first)] =
                withoutJump(moves[static_cast<size_t>(press)]);
            shifted[static_cast<size_t>(moved - first)] = pressed;
            PlayerState landed;
            if (!landing(states[static_cast<size_t>(first)], shifted, 0, moved - first, landed) ||
                !sameFloor(landed, routeLanding)) {
                // A miss ends the direction, so the window is the unbroken run of frames around
                // the press.
                break;
            }
            ++window;
        }
    }
    return window;
}

void RouteRisks::reportTightJumps(const PlayerState& start, const std::vector<Move>& moves,
                                  LevelReport& report) {
    const std::vector<PlayerState> states = statesOf(start, moves);
    for (size_t step = 0; step < moves.size(); ++step) {
        const PlayerState& state = states[step];
        if (pressesJump(moves[step])) {
            const int window = windowAt(states, moves, static_cast<int>(step));
            if (window <= kTightFrames) {
                // The note is placed at the cell of the box's bottom pixel row and centre column,
                // clamped into the grid, and given one-based.
                const int row = std::clamp(floorDiv(static_cast<long long>(state.y) + height - 1),
                                           0, static_cast<int>(level.rows().size()) - 1);
                const int column = std::clamp(floorDiv(static_cast<long long>(state.x) + width / 2),
                                              0, std::max(0, level.widestRow() - 1));
                char text[160];
                // The text is one-based: step index 99 reads "step 100 (1.60 s)", and a window of
                // 2 reads "2 frames (32 ms)".
                std::snprintf(text, sizeof text,
                              "a tight jump: the route's press at step %zu (%.2f s) makes it only "
                              "within a window of %d frame%s (%.0f ms)",
                              step + 1, static_cast<double>(step + 1) * kStepSeconds, window,
                              window == 1 ? "" : "s", window * kFrameMilliseconds);
                report.add(row + 1, column + 1, Severity::Note, text);
            }
        }
    }
}
