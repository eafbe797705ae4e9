/*
 * Measures the player's jumps and falls by building small maps as rows of cell codes, loading each
 * into one TileMap and stepping a Player through MoveSimulator frame by frame. Gap widths go up
 * from 1 until no running jump clears one, and wall heights until none is climbed; drops run from
 * 1 to kDrops. Each test counts the timings that still succeed. Trial owns the map, player and
 * simulator and needs use() before each map; runningWindow and the constructor both follow jumps
 * with Trial::play until the player stands again or falls too low.
 */
#include "tools/levelcheck/JumpLimits.h"

#include <functional>
#include <memory>

#include "common/CellTable.h"
#include "game/characters/Player.h"
#include "game/world/LevelPlay.h"
#include "game/world/TileMap.h"

namespace {
constexpr int kCell = LevelPlay::kCellSize;
constexpr int kSpeed = LevelPlay::kPlayerSpeed;
constexpr int kColumns = 40;
constexpr int kRows = 16;
// The floor is row 9 of 16, leaving room above it for walls and below it for drops of up to kDrops
// rows.
constexpr int kFloorRow = 9;
constexpr int kEdgeColumn = 14;  // the first column of a gap, a wall or a drop
constexpr int kRunStartColumn = 2;
// Presses are tried over this many cells of run-up before a gap's edge (a
// press further back lands in the gap) and before a wall.
constexpr int kGapRunUpCells = 2;
constexpr int kWallRunUpCells = 4;
constexpr int kWidestTried = 10;
constexpr int kHighestTried = 8;
constexpr int kStepsInAir = 200;
constexpr const char* kPlayerBitmap = "assets/sprites/player/player_anim_run_1.bmp";

using Rows = std::vector<std::string>;

// A wall cell that spawns nothing: the ground of the made-up maps.
char ground() {
    // Takes the first wall kind in table order that spawns nothing, or the empty code when no kind
    // qualifies.
    for (int i = 0; i < CellTable::kKindCount; ++i) {
        if (CellTable::at(i).wall && CellTable::at(i).spawn == CellSpawn::Nothing) {
            return CellTable::at(i).code;
        }
    }
    return CellTable::kEmptyCode;
}

std::string groundRun(int length) {
    return std::string(static_cast<size_t>(length), ground());
}

std::string emptyRun(int length) {
    return std::string(static_cast<size_t>(length), CellTable::kEmptyCode);
}

Rows floorWithGap(int width) {
    Rows rows(kRows, emptyRun(kColumns));
    rows[kFloorRow] = groundRun(kColumns);
    // Empties width cells of floor from kEdgeColumn: width 3 opens columns 14 to 16, so the far
    // floor starts at column 17.
    rows[kFloorRow].replace(kEdgeColumn, static_cast<size_t>(width), emptyRun(width));
    return rows;
}

Rows floorWithWall(int height) {
    Rows rows(kRows, emptyRun(kColumns));
    rows[kFloorRow] = groundRun(kColumns);
    // Stacks height ground cells in kEdgeColumn on top of the floor: height 2 fills rows 7 and 8.
    for (int r = kFloorRow - height; r < kFloorRow; ++r) {
        rows[r].replace(kEdgeColumn, 1, groundRun(1));
    }
    return rows;
}

Rows ledgeOver(int drop) {
    Rows rows(kRows, emptyRun(kColumns));
    // The upper ledge ends just before kEdgeColumn; the lower floor, drop rows below, spans the
    // whole width.
    rows[kFloorRow].replace(0, kEdgeColumn, groundRun(kEdgeColumn));
    rows[kFloorRow + drop] = groundRun(kColumns);
    return rows;
}

// Steps a player on one made-up map at a time.
class Trial {
public:
    // The player is built once and only the map's rows change through use, so every trial steps
    // the same player.
    explicit Trial(SDL_Renderer* renderer)
        : map(renderer, "", kCell, kCell),
          player(renderer, kPlayerBitmap, 0, 0, &map, nullptr),
          simulator(player, &map) {}

    void use(Rows rows) { map.loadRows(std::move(rows)); }
    int width() { return player.getWidth(); }
    int height() { return player.getHeight(); }
    // The state after n steps of move from state.
    PlayerState run(PlayerState state, Move move, int n) {
        for (int i = 0; i < n; ++i) {
            simulator.step(state, move, state);
        }
        return state;
    }
    bool standing(const PlayerState& state) {
        PlayerState ignored;
        // A state counts as standing when step accepts a Jump from it; the stepped state is thrown
        // away.
        return simulator.step(state, Move::Jump, ignored);
    }
    // Plays moveAt(step) from state until a standing state after the first
    // step (returned in landed) or a fall below floorRow; false on a fall.
    bool play(PlayerState state, const std::function<Move(int)>& moveAt, int floorRow,
              PlayerState& landed, int& steps) {
        // steps counts from 1 and, on success, holds the frames taken to land; after kStepsInAir
        // frames without landing the attempt fails.
        for (steps = 1; steps <= kStepsInAir; ++steps) {
            PlayerState next;
            if (!simulator.step(state, moveAt(steps - 1), next)) {
                return false;
            }
            state = next;
            // A player whose bottom sinks below the top of floorRow has fallen, so a landing must
            // be at or above that row.
            if (state.y + height() > floorRow * kCell) {
                return false;
            }
            // Standing is tested after each step, so a walk that stays on the ground returns after
            // one step.
            if (standing(state)) {
                landed = state;
                return true;
            }
        }
        return false;
    }

private:
    TileMap map;
    Player player;
    MoveSimulator simulator;
};

// Frames of a run toward the edge at which a press of jump makes it: the
// player runs from the start column with Right held and presses at step k.
int runningWindow(Trial& trial, int floorRow, int runUpCells,
                  const std::function<bool(const PlayerState&)>& made) {
    int best = 0;
    // Every pixel offset within one step is tried, because where the run starts shifts which press
    // frames work; the best count is kept.
    for (int offset = 0; offset < kSpeed; ++offset) {
        const PlayerState start{kRunStartColumn * kCell + offset,
                                kFloorRow * kCell - trial.height(), 0.0f};
        int window = 0;
        // lastStep is the run step at which the player's left side first passes the edge column's
        // left pixel: with 100 pixels to go at 8 a step, it is 13. firstStep lies runUpCells
        // cells' worth of steps before it.
        const int lastStep = (kEdgeColumn * kCell - start.x) / kSpeed + 1;
        const int firstStep = lastStep - runUpCells * kCell / kSpeed;
        // The run to firstStep is done once; the loop then adds one Right step after each try, so
        // the press at k starts from the state after k run steps.
        PlayerState pressed = trial.run(start, Move::Right, firstStep);
        for (int k = firstStep; k <= lastStep; ++k) {
            PlayerState landed;
            int steps = 0;
            const auto moveAt = [](int step) { return step == 0 ? Move::RightJump : Move::Right; };
            // A press counts only from a standing state, with a landing before falling below
            // floorRow that also satisfies made.
            if (trial.standing(pressed) && trial.play(pressed, moveAt, floorRow, landed, steps) &&
                made(landed)) {
                ++window;
            }
            pressed = trial.run(pressed, Move::Right, 1);
        }
        best = std::max(best, window);
    }
    return best;
}
}  // namespace

JumpLimits::JumpLimits(SDL_Renderer* renderer) {
    Trial trial(renderer);
    const int floorTop = kFloorRow * kCell;
    for (int width = 1; width <= kWidestTried; ++width) {
        trial.use(floorWithGap(width));
        // The pixel x of the first floor cell past the gap.
        const int farEdge = (kEdgeColumn + width) * kCell;
        const auto across = [&](const PlayerState& s) {
            // Landed on the floor's top with at least the player's rightmost pixel column over the
            // far floor.
            return s.y + trial.height() == floorTop && s.x + trial.width() - 1 >= farEdge;
        };
        const int window = runningWindow(trial, kFloorRow, kGapRunUpCells, across);
        // Widths go up, so running ends as the widest width with a nonzero window.
        if (window > 0) {
            running = Limit{width, window};
        }
        // The standing jump first starts with the player's right side at the gap and then steps
        // back kSpeed pixels at a time, up to one cell. back counts the starts in a row that clear
        // the gap.
        int back = 0;
        for (; back * kSpeed < kCell; ++back) {
            const PlayerState start{kEdgeColumn * kCell - trial.width() - back * kSpeed,
                                    floorTop - trial.height(), 0.0f};
            PlayerState landed;
            int steps = 0;
            const auto moveAt = [](int step) { return step == 0 ? Move::RightJump : Move::Right; };
            if (!trial.play(start, moveAt, kFloorRow, landed, steps) || !across(landed)) {
                break;
            }
        }
        // back > 0 means the start right at the edge cleared the gap, so standing keeps the last
        // width where it did.
        if (back > 0) {
            standing = Limit{width, back};
        }
        if (window == 0) {
            break;  // a wider gap is not cleared either
        }
    }
    for (int height = 1; height <= kHighestTried; ++height) {
        trial.use(floorWithWall(height));
        // The pixel y of the wall's top.
        const int top = (kFloorRow - height) * kCell;
        const auto onTop = [&](const PlayerState& s) {
            // Landed with its bottom on the wall's top and its rightmost pixel column at or past
            // the wall's column.
            return s.y + trial.height() == top && s.x + trial.width() - 1 >= kEdgeColumn * kCell;
        };
        const int window = runningWindow(trial, kFloorRow, kWallRunUpCells, onTop);
        if (window == 0) {
            break;  // a higher wall is not climbed either
        }
        climb = Limit{height, window};
    }
    for (int drop = 1; drop <= kDrops; ++drop) {
        trial.use(ledgeOver(drop));
        Drop fall{drop, 0, 0};
        // Starts at each offset within one step of the edge, so the last ledge state varies; the
        // fall that carries furthest is kept with its frames.
        for (int offset = 0; offset < kSpeed; ++offset) {
            PlayerState state{kEdgeColumn * kCell - trial.width() - offset,
                              floorTop - trial.height(), 0.0f};
            PlayerState next;
            // Run to the last standing state on the ledge, then off it.
            while (
                trial.play(
                    state, [](int) { return Move::Right; }, kFloorRow + drop, next, fall.frames) &&
                next.y == state.y) {
                state = next;
            }
            PlayerState landed;
            int frames = 0;
            // That fall from the last ledge state is played again to record where it lands.
            if (trial.play(
                    state, [](int) { return Move::Right; }, kFloorRow + drop, landed, frames)) {
                // The pixels from the ledge's end to the player's left side on landing; only a
                // value above the best so far, which starts at 0, replaces it.
                const int carried = landed.x - kEdgeColumn * kCell;
                if (carried > fall.carriedPixels) {
                    fall.carriedPixels = carried;
                    fall.frames = frames;
                }
            }
        }
        falls.push_back(fall);
    }
}

std::string JumpLimits::table() const {
    const auto row = [](const std::string& what, const Limit& limit) {
        // A window of n frames leaves n - 1 frames of slack, so a window of 1 must be hit exactly.
        return what + ": " + std::to_string(limit.cells) + " cells, a window of " +
               std::to_string(limit.windowFrames) + " frames (" +
               std::to_string(limit.windowFrames - 1) + " of slack)\n";
    };
    std::string text = row("widest gap a standing jump clears", standing) +
                       row("widest gap a running jump clears", running) +
                       row("highest wall a jump gets onto", climb);
    for (const Drop& fall : falls) {
        text += "a drop of " + std::to_string(fall.cells) + (fall.cells == 1 ? " cell" : " cells") +
                " while running: " + std::to_string(fall.frames) + " frames in the air, carries " +
                std::to_string(fall.carriedPixels) + " px past the ledge\n";
    }
    return text;
}
