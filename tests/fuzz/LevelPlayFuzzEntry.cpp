/*
 * Writes the fuzz bytes to a scratch level file, loads it through a LevelSession, and checks that
 * the spawned player, door, enemies, pickups and bullets match a census counted straight from the
 * same bytes. The same bytes are then read again as a key stream for 40 drawn steps, with the rule
 * that no step adds enemies or pickups and that a step adds at most one bullet. The session shares
 * one renderer and one audio manager, built on the first call and reused by every later input. The
 * file must be written before loadLevelFile, because the session reads the level only from that
 * path.
 */
#include "tests/fuzz/LevelPlayFuzzEntry.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <string>
#include <vector>

#include "game/characters/Player.h"
#include "game/media/AudioManager.h"
#include "game/shell/KeyState.h"
#include "game/world/Door.h"
#include "game/world/LevelPlay.h"
#include "game/world/LevelSession.h"
#include "game/world/TileMap.h"
#include "tests/fuzz/FuzzInput.h"
#include "tests/fuzz/InRepository.h"

namespace {

// Bounds each run to a fixed number of frames, so every input ends in the same short time whatever
// the level holds.
constexpr int kSteps = 40;
// The keys a player uses in a level; each step one input byte holds each down
// (its bit set) or up.
constexpr KeyFlag kPlayKeys[] = {KeyRight, KeyLeft, KeyZ, KeyX, KeyDown};

// One renderer and audio manager for the whole run, and the level's file.
struct PlayWorld {
    SDL_Renderer* renderer = nullptr;
    AudioManager* audio = nullptr;
    // Every input overwrites this one file, so each run loads only the bytes it wrote.
    std::string levelPath;
};

// The function-local static is built on the first call only, so SDL audio and TTF are set up once
// per process and not once per input.
PlayWorld& playWorld() {
    static PlayWorld world = [] {
        SDL_Init(SDL_INIT_AUDIO);
        TTF_Init();
        return PlayWorld{FuzzInput::hiddenRenderer(), new AudioManager(),
                         FuzzInput::scratchFolder() + "/level.txt"};
    }();
    return world;
}

// What the cells of a file must give, counted from the bytes by the same rules
// as the level format: rows split at LF with a CR before the LF dropped.
struct Census {
    int players = 0;
    SDL_Point lastPlayer{0, 0};
    int doors = 0;
    SDL_Point lastDoor{0, 0};
    std::size_t enemies = 0;
    std::size_t pickups = 0;
};

// Walks the bytes as the level reader splits them: an LF starts the next row at column 0, and
// every other byte takes one column. For example, "x\r\nE" drops the CR and puts E at column 0,
// row 1, giving lastPlayer {0, kCellSize}. A later E or U overwrites the earlier one, so the last
// one in byte order wins.
Census censusOf(const std::string& bytes) {
    Census census;
    int row = 0;
    int column = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const char cell = bytes[i];
        if (cell == '\n') {
            ++row;
            column = 0;
            continue;
        }
        // A CR is dropped only when an LF follows it; a lone CR still takes a column and shifts
        // every later cell in that row.
        if (cell == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') {
            continue;
        }
        // Cell positions are in pixels, so they compare directly with the spawned objects'
        // positions.
        const SDL_Point at{column * LevelPlay::kCellSize, row * LevelPlay::kCellSize};
        if (cell == 'E') {
            ++census.players;
            census.lastPlayer = at;
        } else if (cell == 'U') {
            ++census.doors;
            census.lastDoor = at;
        } else if (cell == 'D' || cell == 'I') {
            ++census.enemies;
        } else if (cell == 'C' || cell == 'H' || cell == 'A') {
            ++census.pickups;
        }
        ++column;
    }
    return census;
}

// A player or door must exist exactly when the census saw at least one E or U. When it exists, it
// must stand at the last one, not the first.
void checkSpawned(LevelPlay& level, const Census& census) {
    Player* player = level.getPlayer();
    FuzzInput::require((player != nullptr) == (census.players > 0), "one player when an E");
    if (player != nullptr) {
        FuzzInput::require(player->getPosition().x == census.lastPlayer.x &&
                               player->getPosition().y == census.lastPlayer.y,
                           "the player stands at the last E");
    }
    Door* door = level.getDoor();
    FuzzInput::require((door != nullptr) == (census.doors > 0), "one door when a U");
    if (door != nullptr) {
        FuzzInput::require(door->getPosition().x == census.lastDoor.x &&
                               door->getPosition().y == census.lastDoor.y,
                           "the door stands at the last U");
    }
    FuzzInput::require(level.getEnemies().size() == census.enemies, "one enemy per D or I");
    FuzzInput::require(level.getPickups().size() == census.pickups, "one pickup per C, H or A");
    FuzzInput::require(level.getBullets().empty(), "a fresh level has no bullets");
}

// Bit 0 of the byte drives KeyRight, bit 1 KeyLeft, bit 2 KeyZ, bit 3 KeyX and bit 4 KeyDown; the
// top three bits are ignored. For example, 0x05 presses Right and Z and releases the other three.
// Each key gets keyDown or keyUp on every step, so no key stays down unless the new byte sets its
// bit.
void pressKeys(LevelSession& session, std::uint8_t bits) {
    unsigned bit = 0;
    for (KeyFlag flag : kPlayKeys) {
        if (((bits >> bit++) & 1u) != 0) {
            session.keyDown(flag);
        } else {
            session.keyUp(flag);
        }
    }
}

}  // namespace

int fuzzLevelPlay(const std::uint8_t* data, std::size_t size) {
    const InRepository repository;
    PlayWorld& world = playWorld();
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    FuzzInput::writeFile(world.levelPath, bytes);
    LevelSession session(world.renderer, world.audio);
    session.loadLevelFile(world.levelPath);
    LevelPlay& level = session.level();
    const Census census = censusOf(bytes);
    checkSpawned(level, census);

    // The level bytes double as the key stream, so one input drives both the layout and the play.
    FuzzInput input(data, size);
    for (int step = 0; step < kSteps; ++step) {
        pressKeys(session, input.nextByte());
        // The counts are taken before the step so that the checks after it can compare against
        // them.
        const std::size_t enemies = level.getEnemies().size();
        const std::size_t pickups = level.getPickups().size();
        const std::size_t bullets = level.getBullets().size();
        SDL_RenderClear(world.renderer);
        session.step(LevelSession::Drawing::Drawn);
        // As presenting does each frame, so queued draw commands are recycled.
        SDL_RenderFlush(world.renderer);
        FuzzInput::require(level.getEnemies().size() <= enemies, "a step adds no enemy");
        FuzzInput::require(level.getPickups().size() <= pickups, "a step adds no pickup");
        FuzzInput::require(level.getBullets().size() <= bullets + 1, "one shot per step at most");
    }
    // Ends are read only after all the steps, so they cover every end that the 40 steps produced.
    for (const LevelEnd& end : session.ends()) {
        FuzzInput::require(
            end.outcome == LevelOutcome::Died || end.outcome == LevelOutcome::Completed,
            "ends are deaths or doors");
    }
    // A level without an E has no player to die or to reach the door, so it must record no end.
    FuzzInput::require(census.players > 0 || session.ends().empty(), "no end without a player");
    return 0;
}
