/*
 * Runs a level. Loading clears the previous objects, fills the reused tile map and spawns an
 * object for each marked cell. Each step goes through advance, which renders the map, drives the
 * player from the keys, then handles the door, enemies, pickups and bullets, removing dead or
 * spent ones after each list's loop. update and step share that sequence and differ only in
 * whether the objects draw.
 */
#include "game/world/LevelPlay.h"

#include <climits>
#include <utility>

#include "common/CellTable.h"
#include "game/characters/BirdEnemy.h"
#include "game/characters/Bullet.h"
#include "game/characters/DumbEnemy.h"
#include "game/characters/Pickup.h"
#include "game/characters/Player.h"
#include "game/media/AudioManager.h"
#include "game/shell/KeyState.h"
#include "game/world/Door.h"
#include "game/world/TileMap.h"

namespace {
// Level index 0..2 picks its file here; loadLevel ignores other indices.
constexpr const char* kLevelFiles[LevelPlay::kLevelCount] = {
    "assets/levels/level1.txt",
    "assets/levels/level2.txt",
    "assets/levels/level3.txt",
};
constexpr int kStepDown = 1;
// Cells beyond this index would place an entity outside the int range of world pixels.
constexpr size_t kMaxCellIndex = static_cast<size_t>(INT_MAX / LevelPlay::kCellSize);

// Removes every entry marked for removal; the order of the rest is kept.
template <typename T>
void removeMarked(std::vector<std::unique_ptr<T>>& list, std::vector<bool>& marked) {
    // Compacts the list in place: each kept entry moves down to the next free slot, then the tail
    // is cut off. marked needs one entry per list item; for example, A B C with false true false
    // leaves A C.
    size_t kept = 0;
    for (size_t i = 0; i < list.size(); ++i) {
        if (!marked[i]) {
            list[kept++] = std::move(list[i]);
        }
    }
    list.resize(kept);
}
}  // namespace

// The tile map is made once here and reused by every load; eventPump is accepted but not kept.
LevelPlay::LevelPlay(SDL_Renderer* renderer_, KeyState& keyState_, EventPump* /*eventPump*/,
                     AudioManager* audio_, LevelEndListener& game_)
    : renderer(renderer_),
      keyState(keyState_),
      audio(audio_),
      tileMap(std::make_unique<TileMap>(renderer_, "", kCellSize, kCellSize)),
      game(game_) {}

LevelPlay::~LevelPlay() {
    player.reset();
    tileMap.reset();
    door.reset();
    enemies.clear();
    pickups.clear();
    bullets.clear();
}

void LevelPlay::clearLevel() {
    // Bullets and the tile map survive this; the callers reload or keep the map, and fired bullets
    // carry into the next level.
    player.reset();
    door.reset();
    enemies.clear();
    pickups.clear();
}

void LevelPlay::loadLevel(int index) {
    clearLevel();
    // An out-of-range index keeps both the previous map and levelIndex, yet the entities are still
    // respawned from that map.
    if (index >= 0 && index < kLevelCount) {
        tileMap->load(kLevelFiles[index]);
        levelIndex = index;
    }
    spawnEntities();
}

void LevelPlay::loadLevelFile(const std::string& path) {
    clearLevel();
    tileMap->load(path);
    spawnEntities();
}

void LevelPlay::loadLevelRows(std::vector<std::string> rows) {
    clearLevel();
    tileMap->loadRows(std::move(rows));
    spawnEntities();
}

void LevelPlay::spawnEntities() {
    const std::vector<std::string> rows = tileMap->getRows();
    TileMap* map = tileMap.get();
    // Rows and columns past kMaxCellIndex (INT_MAX / 32 = 67108863) are skipped, so k * 32, at
    // most 2147483616, fits an int. For example, row 2, column 5 gives x = 160, y = 64.
    for (size_t r = 0; r < rows.size() && r <= kMaxCellIndex; ++r) {
        for (size_t k = 0; k < rows[r].size() && k <= kMaxCellIndex; ++k) {
            const int x = static_cast<int>(k) * kCellSize;
            const int y = static_cast<int>(r) * kCellSize;
            const CellKind& kind = CellTable::of(rows[r][k]);
            const char* picture = kind.gamePicture;
            switch (kind.spawn) {
                case CellSpawn::Player:
                    // A second player cell replaces the earlier player, so only the last one in
                    // reading order is kept; the door behaves the same way.
                    player = std::make_unique<Player>(renderer, picture, x, y, map, audio);
                    break;
                case CellSpawn::WalkingEnemy:
                    enemies.push_back(std::make_unique<DumbEnemy>(renderer, picture, x, y, map));
                    break;
                case CellSpawn::FlyingEnemy:
                    enemies.push_back(std::make_unique<BirdEnemy>(renderer, picture, x, y, map));
                    break;
                case CellSpawn::HealthPack:
                    pickups.push_back(std::make_unique<Pickup>(renderer, picture, x, y, map,
                                                               Pickup::kHealthPack, audio));
                    break;
                case CellSpawn::AttackCharge:
                    pickups.push_back(std::make_unique<Pickup>(renderer, picture, x, y, map,
                                                               Pickup::kAttackCharge, audio));
                    break;
                case CellSpawn::Coin:
                    pickups.push_back(std::make_unique<Pickup>(renderer, picture, x, y, map,
                                                               Pickup::kCoin, audio));
                    break;
                case CellSpawn::Door:
                    door = std::make_unique<Door>(renderer, picture, x, y, this, map);
                    break;
                case CellSpawn::Nothing:
                    break;
            }
        }
    }
    // The camera is left from the previous level until the player first moves it:
    // place it now, so the first frame draws tiles and objects through one camera.
    tileMap->showAtStart(player != nullptr ? player->getPosition().x : 0);
}

void LevelPlay::update() {
    advance(true);
}

void LevelPlay::step() {
    advance(false);
}

void LevelPlay::advance(bool drawn) {
    // Tiles draw first, so every object is drawn over them.
    if (drawn) {
        tileMap->render();
    }
    if (player != nullptr) {
        updatePlayer(drawn);
    }
    if (door != nullptr) {
        // The door is checked after the player has moved this step, and it gets a null player when
        // the level has none.
        drawn ? door->update(player.get()) : door->step(player.get());
    }
    updateEnemies(drawn);
    updatePickups(drawn);
    updateBullets(drawn);
}

void LevelPlay::updatePlayer(bool drawn) {
    // Right and Left are read as held on each step, and both apply when both are down; Z, X and
    // Down act once per key-down through consumePress.
    if (keyState.isDown(KeyRight)) {
        player->move(speed, 0);
    }
    if (keyState.isDown(KeyLeft)) {
        player->move(-speed, 0);
    }
    if (keyState.consumePress(KeyZ)) {
        playSound(AudioManager::kJumpSound);
        player->jump(kJumpSpeed);
    }
    if (keyState.consumePress(KeyX)) {
        std::unique_ptr<Bullet> bullet = player->fire();
        // fire may give no bullet, in which case nothing is added and no sound plays. A new bullet
        // joins the list before updateBullets runs, so it takes its first step within this same
        // step.
        if (bullet != nullptr) {
            playSound(AudioManager::kShootSound);
            bullets.push_back(std::move(bullet));
        }
    }
    if (keyState.consumePress(KeyDown)) {
        player->move(0, kStepDown);
    }
    // The player's own update or step runs after the key actions, so moves, jumps and shots take
    // effect on this step.
    drawn ? player->update(nullptr) : player->step(nullptr);
    // Death is checked after the player's step, so it is reported on the same step, with the score
    // and time the player then had.
    if (player->isDead()) {
        playSound(AudioManager::kPlayerDeathSound);
        reportLevelEnd(player->getScore(), player->getTime(), LevelOutcome::Died);
    }
}

void LevelPlay::updateEnemies(bool drawn) {
    // Every enemy in the list at the start of the step is updated exactly once;
    // the dead are removed together afterwards, so none is skipped.
    std::vector<bool> dead(enemies.size(), false);
    for (size_t i = 0; i < enemies.size(); ++i) {
        drawn ? enemies[i]->update(player.get()) : enemies[i]->step(player.get());
        if (enemies[i]->isDead()) {
            dead[i] = true;
            playSound(AudioManager::kEnemyDeathSound);
        }
    }
    removeMarked(enemies, dead);
}

void LevelPlay::updatePickups(bool drawn) {
    // Collected pickups are marked during the loop and removed together afterwards.
    std::vector<bool> collected(pickups.size(), false);
    for (size_t i = 0; i < pickups.size(); ++i) {
        drawn ? pickups[i]->update(player.get()) : pickups[i]->step(player.get());
        collected[i] = pickups[i]->isCollected();
    }
    removeMarked(pickups, collected);
}

void LevelPlay::updateBullets(bool drawn) {
    std::vector<bool> spent(bullets.size(), false);
    for (size_t i = 0; i < bullets.size(); ++i) {
        drawn ? bullets[i]->update() : bullets[i]->step();
        // Targets are rebuilt from the enemy list for each bullet; enemies that died in their own
        // update this step are already gone, because enemies update before bullets.
        std::vector<Character*> targets;
        targets.reserve(enemies.size());
        for (const auto& enemy : enemies) {
            targets.push_back(enemy.get());
        }
        bullets[i]->hitEnemies(targets);
        spent[i] = bullets[i]->isDead();
    }
    removeMarked(bullets, spent);
}

void LevelPlay::reportLevelEnd(int score, float seconds, LevelOutcome outcome) {
    game.showLevelEnd(score, seconds, outcome);
}

void LevelPlay::playSound(const char* path) {
    // A null audio turns every sound into a no-op, so the level runs silent.
    if (audio != nullptr) {
        audio->playSound(path);
    }
}
