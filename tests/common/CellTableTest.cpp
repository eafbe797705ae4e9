/*
 * Checks the cell table's lookup rules through indexOf, at, of, codeOf and indexOfEditorKey. Every
 * one of the 256 byte values either finds a row holding that same code or reads as the empty kind.
 * Codes and editor keys must be unique, and each named picture must be a regular file under the
 * source tree. Each kind of spawned object must come from exactly one code, and codeOf must lead
 * back to it.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <set>
#include <string>

#include "common/CellTable.h"

namespace {

// Paths are resolved against KESTRUN_SOURCE_DIR, not the working directory, and a directory or
// missing path counts as absent.
bool fileExists(const char* path) {
    struct stat info {};
    return ::stat((std::string(KESTRUN_SOURCE_DIR) + "/" + path).c_str(), &info) == 0 &&
           S_ISREG(info.st_mode);
}

TEST(CellTableTest, EveryByteFindsItsOwnRowOrReadsAsEmpty) {
    for (int value = 0; value < 256; ++value) {
        // Going through int reaches every byte, including those that become negative where char is
        // signed.
        const char code = static_cast<char>(value);
        const int row = CellTable::indexOf(code);
        if (row >= 0) {
            EXPECT_EQ(CellTable::at(row).code, code);
            // of must hand back a reference to the table's own row, so the addresses are compared
            // rather than copies.
            EXPECT_EQ(&CellTable::of(code), &CellTable::at(row));
        } else {
            // Streaming value names the failing byte when the fallback row is not the empty kind.
            EXPECT_EQ(CellTable::of(code).code, CellTable::kEmptyCode) << value;
        }
    }
    EXPECT_EQ(CellTable::indexOf('g'), -1);
}

TEST(CellTableTest, CodesAndEditorKeysAreUniqueAndEveryNamedPictureExists) {
    std::set<char> codes;
    std::set<char> keys;
    for (int i = 0; i < CellTable::kKindCount; ++i) {
        const CellKind& kind = CellTable::at(i);
        // insert's second member is false when the code was already seen.
        EXPECT_TRUE(codes.insert(kind.code).second) << kind.code;
        if (kind.editorKey != 0) {
            EXPECT_TRUE(keys.insert(kind.editorKey).second) << kind.code;
            // An editorKey of 0 means the kind has no key; a keyed kind must be found again by its
            // key at the same row.
            EXPECT_EQ(CellTable::indexOfEditorKey(kind.editorKey), i);
        }
        for (const char* picture : {kind.editorPicture, kind.gamePicture}) {
            EXPECT_TRUE(picture == nullptr || fileExists(picture)) << kind.code << " " << picture;
        }
        // What the level play creates needs a picture in both programs.
        if (kind.spawn != CellSpawn::Nothing) {
            EXPECT_NE(kind.gamePicture, nullptr) << kind.code;
            EXPECT_NE(kind.editorPicture, nullptr) << kind.code;
        }
    }
    // The keyed rows must number exactly kPlacedCount.
    EXPECT_EQ(keys.size(), static_cast<std::size_t>(CellTable::kPlacedCount));
}

TEST(CellTableTest, EachKindOfObjectIsSpawnedByExactlyOneCode) {
    for (CellSpawn spawn :
         {CellSpawn::Player, CellSpawn::Door, CellSpawn::WalkingEnemy, CellSpawn::FlyingEnemy,
          CellSpawn::HealthPack, CellSpawn::AttackCharge, CellSpawn::Coin}) {
        int spawning = 0;
        for (int i = 0; i < CellTable::kKindCount; ++i) {
            spawning += CellTable::at(i).spawn == spawn ? 1 : 0;
        }
        EXPECT_EQ(spawning, 1);
        // The round trip spawn to code to row must give back the same spawn.
        EXPECT_EQ(CellTable::of(CellTable::codeOf(spawn)).spawn, spawn);
    }
    EXPECT_EQ(CellTable::codeOf(CellSpawn::Nothing), CellTable::kEmptyCode);
}

}  // namespace
