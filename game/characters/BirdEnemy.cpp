/*
 * A flying Character that first runs the base animation tick, then steers toward the player along
 * the tile map's path. It damages the player on every step in which their boxes overlap.
 */
#include "game/characters/BirdEnemy.h"

#include <cstdio>

#include "game/characters/Player.h"
#include "game/world/TileMap.h"

BirdEnemy::BirdEnemy(SDL_Renderer* renderer_, const std::string& firstFramePath, int x_, int y_,
                     TileMap* tileMap_)
    : Character(renderer_, firstFramePath, x_, y_, tileMap_, kFlyingEnemy),
      targetX(x_),
      targetY(y_) {
    addFrame("assets/sprites/birdenemy/bird_anim_2.bmp");
    addFrame("assets/sprites/birdenemy/bird_anim_3.bmp");
    addFrame("assets/sprites/birdenemy/bird_anim_2.bmp");
}

void BirdEnemy::step(Player* player) {
    Character::step(player);
    if (player == nullptr) {
        return;
    }
    chase(*player);
    if (overlaps(*player)) {
        player->adjustHealth(kContactDamage);
    }
}

void BirdEnemy::chase(Player& player) {
    const SDL_Point goal = player.getPosition();
    if (tileMap != nullptr) {
        // findPath writes the next position to head for into targetX and targetY.
        tileMap->findPath(x, y, goal.x, goal.y, targetX, targetY);
    } else {
        targetX = kNoPath;
        targetY = kNoPath;
    }
    if (goal.x == x && goal.y == y) {
        std::printf("SAME LOCATION");
        std::fflush(stdout);
    }
    // A negative target row, such as kNoPath, leaves the bird where it is this step.
    if (targetY < 0) {
        return;
    }
    // Each axis moves by at most speed pixels, so a diagonal target moves the bird one pixel along
    // both axes in one step.
    if (x > targetX) {
        move(-speed, 0);
    } else if (x < targetX) {
        move(speed, 0);
    }
    if (y > targetY) {
        move(0, -speed);
    } else if (y < targetY) {
        move(0, speed);
    }
}
