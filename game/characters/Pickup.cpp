/*
 * A collectable standing in one place. update draws it at its world x shifted by the tile map's
 * camera, then step tests its sprite-sized box against the player's box. On a touch, it applies
 * the effect for its kind, plays that kind's sound and sets collected.
 */
#include "game/characters/Pickup.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "game/characters/Box.h"
#include "game/characters/Player.h"
#include "game/media/AudioManager.h"
#include "game/media/Sprite.h"
#include "game/world/TileMap.h"

namespace {
// Added through Player::adjustHealth, whose healing path caps health at max health.
constexpr int kHealthGain = 20;
constexpr int kChargeGain = 5;
constexpr int kCoinPoints = 100;
}  // namespace

Pickup::Pickup(SDL_Renderer* renderer, const std::string& path, int x_, int y_, TileMap* tileMap_,
               int kind_, AudioManager* audio_)
    : x(x_),
      y(y_),
      sprite(std::make_unique<Sprite>(renderer, path)),
      tileMap(tileMap_),
      audio(audio_),
      kind(kind_) {}

Pickup::~Pickup() = default;

void Pickup::update(Player* player) {
    draw();
    step(player);
}

void Pickup::draw() {
    // The subtraction is done in 64 bits and then clamped, so x = INT_MIN with the camera at 10
    // draws at INT_MIN instead of overflowing.
    const std::int64_t camera = tileMap == nullptr ? 0 : tileMap->getCameraX();
    sprite->draw(static_cast<int>(std::clamp<std::int64_t>(x - camera, INT_MIN, INT_MAX)), y);
}

void Pickup::step(Player* player) {
    if (player != nullptr) {
        tryCollect(*player);
    }
}

bool Pickup::tryCollect(Player& player) {
    const Box box{x, y, sprite->getWidth(), sprite->getHeight()};
    if (!box.overlaps(player.getBox())) {
        return false;
    }
    const char* sound = nullptr;
    if (kind == kCoin) {
        player.addScore(kCoinPoints);
        sound = AudioManager::kCoinSound;
    } else if (kind == kHealthPack) {
        player.adjustHealth(kHealthGain);
        sound = AudioManager::kHealthPackSound;
    } else if (kind == kAttackCharge) {
        player.addCharges(kChargeGain);
        sound = AudioManager::kAttackChargeSound;
    }
    // An unknown kind still counts as collected, with no effect and no sound.
    if (sound != nullptr && audio != nullptr) {
        audio->playSound(sound);
    }
    // tryCollect does not read collected, so every call that finds an overlap applies the effect
    // again.
    collected = true;
    return true;
}
