/*
 * A player bullet as a standalone object. It owns its sprite, moves in world coordinates each
 * step, and draws at its position minus the tile map's camera. The level calls update, tests
 * hitEnemies, and removes bullets whose dead flag is set.
 */
#include "game/characters/Bullet.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "game/characters/Character.h"
#include "game/media/Sprite.h"
#include "game/shell/FrameTime.h"
#include "game/world/TileMap.h"

namespace {
// Pixels per step.
constexpr int kBulletSpeed = 8;
// Seconds a bullet flies before it is spent.
constexpr float kBulletLifetime = 1.5f;
constexpr int kBulletDamage = 35;

// Clamps a 64-bit sum back into int, so a position near the limits sticks at the edge instead of
// wrapping.
int saturate(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}
}  // namespace

Bullet::Bullet(SDL_Renderer* renderer, const std::string& path, int x_, int y_, int facing,
               TileMap* tileMap_)
    : sprite(std::make_unique<Sprite>(renderer, path)),
      tileMap(tileMap_),
      x(x_),
      y(y_),
      speed(facing == 0 ? -kBulletSpeed : kBulletSpeed),
      lifetime(kBulletLifetime),
      damage(kBulletDamage) {}

Bullet::~Bullet() = default;

void Bullet::update() {
    step();
    draw();
}

void Bullet::draw() {
    const int cameraX = tileMap == nullptr ? 0 : tileMap->getCameraX();
    sprite->draw(saturate(std::int64_t{x} - cameraX), y);
}

void Bullet::step() {
    x = saturate(std::int64_t{x} + speed);
    // deltaTime is taken as the frame's elapsed seconds. With 1/60 s frames, 1.5 s lasts about 90
    // steps.
    lifetime = static_cast<float>(lifetime - deltaTime);
    if (lifetime < 0.0f) {
        dead = true;
        return;
    }
    const int rightEdge = saturate(std::int64_t{x} + sprite->getWidth());
    // Only the top edge is tested, at the left corner and at the pixel just past the sprite's
    // width.
    if (tileMap != nullptr && (tileMap->isWall(x, y) || tileMap->isWall(rightEdge, y))) {
        dead = true;
    }
}

bool Bullet::hitEnemies(std::vector<Character*> enemies) {
    const Box box{x, y, sprite->getWidth(), sprite->getHeight()};
    for (Character* enemy : enemies) {
        if (enemy != nullptr && box.overlaps(enemy->getBox())) {
            // damage is stored positive and negated here, so 35 takes 35 health.
            enemy->changeHealth(-damage);
            dead = true;
            return true;
        }
    }
    return false;
}
