/*
 * Holds the single table of cell kinds as constexpr rows and answers lookups by code, by spawn and
 * by editor key. A 256-entry index built at compile time maps every byte value to its row or -1,
 * so of() and indexOf() cost one array read. codeOf() and indexOfEditorKey() scan the rows in
 * order. Two static_asserts check at compile time that the empty code has a row and that the rows
 * with an editor key are exactly the first kPlacedCount.
 */
#include "common/CellTable.h"

#include <array>

namespace {

constexpr CellSpawn kNone = CellSpawn::Nothing;

// Rows with an editor key first, in the order the editor tests the keys.
// clang-format off
constexpr CellKind kRows[CellTable::kKindCount] = {
//   code name            key  editor picture                     game picture                                    wall   platf. solid  spawn
    {'G', "ground",        'g', "assets/tiles/groundTile.bmp",     "assets/tiles/groundTile.bmp",                 true,  false, true,  kNone},
    {'P', "platform",      'p', "assets/tiles/platformTile.bmp",   "assets/tiles/platformTile.bmp",               false, true,  true,  kNone},
    {'M', "black tile",    'm', "assets/tiles/blackTile.bmp",      "assets/tiles/blackTile.bmp",                  false, false, false, kNone},
    {'B', "blank",         'b', nullptr,                           nullptr,                                       false, false, false, kNone},
    {'E', "player start",  'e', "Assets/sprites/player.bmp",       "assets/sprites/player/player_anim_run_1.bmp", false, false, false, CellSpawn::Player},
    {'I', "flying enemy",  'i', "Assets/sprites/birdEnemy.bmp",    "assets/sprites/birdenemy/bird_anim_1.bmp",    false, false, false, CellSpawn::FlyingEnemy},
    {'D', "walking enemy", 'd', "Assets/sprites/dumbEnemy.bmp",    "assets/sprites/dumbenemy/dumb_anim_1.bmp",    false, false, false, CellSpawn::WalkingEnemy},
    {'C', "coin",          'c', "Assets/sprites/coin.bmp",         "assets/sprites/coin.bmp",                     false, false, false, CellSpawn::Coin},
    {'H', "health pack",   'h', "Assets/sprites/healthPack.bmp",   "assets/sprites/healthPack.bmp",               false, false, false, CellSpawn::HealthPack},
    {'A', "attack charge", 'a', "Assets/sprites/attackCharge.bmp", "assets/sprites/attackCharge.bmp",             false, false, false, CellSpawn::AttackCharge},
    {'U', "door",          'u', "assets/tiles/doorTile.bmp",       "assets/tiles/doorTile.bmp",                   true,  false, false, CellSpawn::Door},
    {'.', "empty",         0,   nullptr,                           nullptr,                                       false, false, false, kNone},
};
// clang-format on

constexpr int kByteValues = 256;

// A linear scan that returns the first row with code, so a code repeated in a later row would
// never be found. Here it is evaluated only in constant expressions.
constexpr int findRow(char code) {
    for (int i = 0; i < CellTable::kKindCount; ++i) {
        if (kRows[i].code == code) {
            return i;
        }
    }
    return -1;
}

// The fallback row for of(). With the table above it is the last row, index 11.
constexpr int kEmptyRow = findRow(CellTable::kEmptyCode);

// Row index by byte value, -1 outside the table: one lookup per collision query.
constexpr std::array<signed char, kByteValues> buildIndex() {
    std::array<signed char, kByteValues> index{};
    // Each of the 256 byte values, cast to char, gets findRow's answer. For example 'G' (71) maps
    // to 0, '.' (46) to 11 and 'x' to -1. Every answer fits in a signed char.
    for (int value = 0; value < kByteValues; ++value) {
        index[value] = static_cast<signed char>(findRow(static_cast<char>(value)));
    }
    return index;
}

constexpr std::array<signed char, kByteValues> kIndex = buildIndex();

constexpr bool keysLeadTheTable() {
    for (int i = 0; i < CellTable::kKindCount; ++i) {
        // A row must have a key exactly when its index is below kPlacedCount. Row 11, the empty
        // cell, has key 0 and passes.
        if ((kRows[i].editorKey != 0) != (i < CellTable::kPlacedCount)) {
            return false;
        }
    }
    return true;
}

static_assert(kEmptyRow >= 0, "the empty cell has a row");
static_assert(keysLeadTheTable(), "the rows with an editor key come first");

}  // namespace

const CellKind& CellTable::at(int index) {
    return kRows[index];
}

int CellTable::indexOf(char code) {
    // The cast to unsigned char turns a negative char (bytes 128..255 where char is signed) into
    // index 128..255 rather than a negative index.
    return kIndex[static_cast<unsigned char>(code)];
}

const CellKind& CellTable::of(char code) {
    const int row = kIndex[static_cast<unsigned char>(code)];
    // An unknown code such as 'x' reads -1 and falls back to the empty row, so the reference
    // always points into the table.
    return kRows[row >= 0 ? row : kEmptyRow];
}

char CellTable::codeOf(CellSpawn spawn) {
    // This is tested first because ground, platform, black tile, blank and empty all spawn
    // nothing, and the loop would answer 'G' for them.
    if (spawn == CellSpawn::Nothing) {
        return kEmptyCode;
    }
    // Every other CellSpawn value has exactly one row above, so the first match is the only match.
    for (const CellKind& kind : kRows) {
        if (kind.spawn == spawn) {
            return kind.code;
        }
    }
    return kEmptyCode;
}

int CellTable::indexOfEditorKey(int key) {
    // Only the keyed rows are scanned, in the editor's test order. Key 0, the empty row's "no
    // key", therefore never matches and gives -1.
    for (int i = 0; i < kPlacedCount; ++i) {
        if (kRows[i].editorKey == key) {
            return i;
        }
    }
    return -1;
}
