#pragma once

// What a cell creates when a level starts, in the order the level step updates and
// draws those objects (player, door, enemies, pickups).
enum class CellSpawn {
    Nothing,
    Player,
    Door,
    WalkingEnemy,
    FlyingEnemy,
    HealthPack,
    AttackCharge,
    Coin
};

// One cell code and everything each program makes of it.
struct CellKind {
    char code;                  // the character in the level file
    const char* name;           // what designers and the checker call it
    char editorKey;             // the editor's selection key (an SDL key code), 0 for none
    const char* editorPicture;  // the editor's bitmap for the cell, or null (drawn as nothing)
    const char* gamePicture;    // the game's tile, or the bitmap of what it spawns; or null
    bool wall;                  // blocks movement (TileMap::isWall)
    bool platform;              // one-way platform (TileMap::isPlatform)
    bool solid;                 // never entered by the path search
    CellSpawn spawn;            // what the level play creates at the cell
};

// The one table of cell codes that the game, the editor and the tools read. A
// character outside the table is an empty cell. Adding a code is one row in
// CellTable.cpp plus its pictures (and, for a new kind of object, its spawning).
class CellTable {
public:
    // Rows in the table; the first kPlacedCount have an editor key, in the order the
    // editor tests its selection keys.
    static constexpr int kKindCount = 12;
    static constexpr int kPlacedCount = 11;
    // The editor's empty cell; the game gives it no meaning of its own.
    static constexpr char kEmptyCode = '.';

    // The row at index, 0 <= index < kKindCount.
    static const CellKind& at(int index);
    // The row index of code, or -1 for a character outside the table.
    static int indexOf(char code);
    // The meaning of code: its row, or the empty cell's row for a character outside
    // the table. Cheap enough for the collision queries of every step.
    static const CellKind& of(char code);
    // The code of the row that spawns what; the empty code for CellSpawn::Nothing.
    static char codeOf(CellSpawn spawn);
    // The row index whose editor key is key, or -1.
    static int indexOfEditorKey(int key);
};
