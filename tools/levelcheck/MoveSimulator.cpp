/*
 * Runs one level step of the borrowed Player from any PlayerState. place writes the state into the
 * player, and step applies the run key, the jump press and the down press in that order, then
 * Player::fall. current reads the result back. Each step starts with place, so the outcome depends
 * only on the state and move passed in.
 */
#include "tools/levelcheck/MoveSimulator.h"

#include "game/characters/Player.h"
#include "game/world/LevelPlay.h"
#include "game/world/TileMap.h"

namespace {
// The down key steps the player one pixel down, through a platform's top row.
constexpr int kStepDown = 1;

// Run keys give plus or minus LevelPlay::kPlayerSpeed pixels; Stand, Jump and Down give 0, so step
// skips the horizontal move for them.
int horizontalOf(Move move) {
    if (move == Move::Right || move == Move::RightJump) {
        return LevelPlay::kPlayerSpeed;
    }
    if (move == Move::Left || move == Move::LeftJump) {
        return -LevelPlay::kPlayerSpeed;
    }
    return 0;
}
}  // namespace

MoveSimulator::MoveSimulator(Player& player, const TileMap* map_) : subject(player), map(map_) {}

bool MoveSimulator::mayStepDown(const PlayerState& state) const {
    if (map == nullptr) {
        return true;
    }
    const int feet = state.y + subject.getHeight();
    // The press counts only when the feet lie exactly on a cell boundary and a bottom corner is
    // over a platform, so a player already a pixel into the platform gets false.
    return feet % LevelPlay::kCellSize == 0 &&
           (map->isPlatform(state.x, feet) || map->isPlatform(state.x + subject.getWidth(), feet));
}

void MoveSimulator::place(const PlayerState& state) {
    subject.setPosition(state.x, state.y);
    subject.setVelocityY(state.velocityY);
}

PlayerState MoveSimulator::current() const {
    const SDL_Point p = subject.getPosition();
    return PlayerState{p.x, p.y, subject.getVelocityY()};
}

bool MoveSimulator::step(const PlayerState& from, Move move, PlayerState& to) {
    place(from);
    const int dx = horizontalOf(move);
    if (dx != 0) {
        subject.move(dx, 0);
    }
    if (pressesJump(move)) {
        const float before = subject.getVelocityY();
        subject.jump(LevelPlay::kJumpSpeed);
        // An unchanged vertical speed means the jump did not start, for example in mid-air; the
        // step is refused so that it does not duplicate the same move without the press.
        if (subject.getVelocityY() == before) {
            return false;
        }
    }
    if (move == Move::Down) {
        subject.move(0, kStepDown);
    }
    Player::fall(subject);
    to = current();
    return true;
}
