/*
 * The player's frames, gravity, firing, protection after a hit and HUD. step runs the logic of
 * each tick: the doubled fall, the animation, the fire timer, the HUD timer, the camera, blinking
 * and protection. update then draws the HUD and, when blinking allows, the player. fire spends the
 * permission and one charge, and adjustHealth applies damage only while the player is vulnerable.
 */
#include "game/characters/Player.h"

#include <string>

#include "game/characters/Bullet.h"
#include "game/media/AudioManager.h"
#include "game/shell/FrameTime.h"
#include "game/world/Hud.h"
#include "game/world/TileMap.h"

namespace {
constexpr const char* kFramePrefix = "assets/sprites/player/player_anim_run_";
constexpr int kLastFrameNumber = 27;
// There is no run frame with this number.
constexpr int kMissingFrameNumber = 12;
constexpr float kExtraGravity = 0.5f;
constexpr float kTerminalFallSpeed = 8.0f;
constexpr const char* kBulletPath = "assets/sprites/bullet.bmp";
}  // namespace

Player::Player(SDL_Renderer* renderer_, const std::string& firstFramePath, int x_, int y_,
               TileMap* tileMap_, AudioManager* audio_)
    : Character(renderer_, firstFramePath, x_, y_, tileMap_, kPlayerKind),
      playerRenderer(renderer_),
      audio(audio_) {
    // Numbers 2..27 without 12 add 25 frames to the first one, 26 in all.
    for (int number = 2; number <= kLastFrameNumber; ++number) {
        if (number != kMissingFrameNumber) {
            addFrame(kFramePrefix + std::to_string(number) + ".bmp");
        }
    }
    // The HUD is created last and receives this player.
    hud = std::make_unique<Hud>(playerRenderer, this);
}

Player::~Player() {
    // The explicit reset deletes the HUD before the base destructor deletes the frames.
    hud.reset();
}

void Player::fall(Character& character) {
    character.applyGravity();
    // Extra speed is added only below 8 px per step. If applyGravity leaves 7.8, it becomes 8.3,
    // and later steps add nothing extra.
    if (character.getVelocityY() < kTerminalFallSpeed) {
        character.setVelocityY(character.getVelocityY() + kExtraGravity);
    }
}

void Player::update(Player* player) {
    step(player);
    hud->draw();
    if (shownThisStep) {
        draw();
        ++drawCount;
    }
}

void Player::step(Player*) {
    // The animation timer and the speed are independent: ticking before or after
    // the extra gravity is the same.
    fall(*this);
    tickAnimation();
    fireTimer -= static_cast<float>(deltaTime);
    // Permission returns once the timer drops below zero, and the timer reloads 0.2 s. A held
    // permission stays until fire spends it.
    if (fireTimer < 0.0f) {
        fireTimer = fireCooldown;
        canFire = true;
    }
    hud->step();
    if (tileMap != nullptr) {
        tileMap->updateCamera(x, y);
    }
    if (!vulnerable) {
        ++blinkCounter;
    }
    // While protected, the player shows only when blinkCounter is a multiple of 8, so on one step
    // in eight.
    shownThisStep = vulnerable || blinkCounter % kBlinkPeriod == 0;
    invulnerableTimer -= static_cast<float>(deltaTime);
    // The timer also keeps falling while the player is vulnerable. Each hit resets it, so a new
    // protection always lasts the full 0.5 s.
    if (!vulnerable && invulnerableTimer <= 0.0f) {
        vulnerable = true;
        blinkCounter = 0;
    }
}

std::unique_ptr<Bullet> Player::fire() {
    if (!canFire || charges < 1) {
        return nullptr;
    }
    canFire = false;
    --charges;
    // The bullet starts at the player's top-left corner and uses the current facing.
    return std::make_unique<Bullet>(playerRenderer, kBulletPath, x, y, facing, tileMap);
}

void Player::adjustHealth(int delta) {
    // Damage while protected, or a delta of zero, changes nothing and plays no sound.
    if (vulnerable && delta < 0) {
        changeHealth(delta);
        vulnerable = false;
        invulnerableTimer = invulnerableDuration;
        if (audio != nullptr) {
            audio->playSound(AudioManager::kHurtSound);
        }
    } else if (delta > 0) {
        changeHealth(delta);
    }
}

float Player::getTime() const {
    return hud->getTimer();
}
