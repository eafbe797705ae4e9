/*
 * Replays a found route's moves with the simulator from the start state. It records the cell under
 * the player's centre as it changes, and the coin cells in the order the plan takes them. Any
 * other verdict is passed on with no cells, coins or steps.
 */
#include "tools/levelcheck/RouteTrace.h"

#include "common/CellTable.h"
#include "game/characters/Player.h"
#include "game/world/LevelPlay.h"

namespace {
constexpr int kCell = LevelPlay::kCellSize;

Cell cellOf(const PlayerState& state, int width, int height) {
    const auto cellIndex = [](int pixel) {
        // Floor division: a centre left of or above the level stays outside it.
        return pixel >= 0 ? pixel / kCell : -((-pixel + kCell - 1) / kCell);
    };
    // Cell takes the row first: the centre's y gives the row, its x the column.
    return Cell{cellIndex(state.y + height / 2), cellIndex(state.x + width / 2)};
}
}  // namespace

TracedRoute RouteTrace::trace(const RoutePlan& plan, const LevelCells& level,
                              MoveSimulator& simulator, const PlayerState& start) {
    TracedRoute traced;
    traced.searched = true;
    traced.verdict = plan.verdict;
    if (plan.verdict != RoutePlan::Verdict::Found) {
        return traced;
    }
    traced.steps = static_cast<int>(plan.moves.size());
    const int width = simulator.player().getWidth();
    const int height = simulator.player().getHeight();
    PlayerState state = start;
    traced.cells.push_back(cellOf(state, width, height));
    for (Move move : plan.moves) {
        PlayerState next;
        // A step the simulator refuses ends the trace early, while steps still counts every
        // planned move.
        if (!simulator.step(state, move, next)) {
            break;
        }
        state = next;
        const Cell cell = cellOf(state, width, height);
        // Only a change from the previous entry is recorded, so a cell left and later re-entered
        // appears again.
        if (cell.row != traced.cells.back().row || cell.column != traced.cells.back().column) {
            traced.cells.push_back(cell);
        }
    }
    const std::vector<Cell>& coins = level.cellsOf(CellTable::codeOf(CellSpawn::Coin));
    for (int coin : plan.coinOrder) {
        // Coin numbers outside the level's coin list are skipped.
        if (coin >= 0 && static_cast<std::size_t>(coin) < coins.size()) {
            traced.coins.push_back(coins[static_cast<std::size_t>(coin)]);
        }
    }
    return traced;
}
