/*
 * Checks the raw characters of a level and adds findings to a report, with no game objects loaded.
 * check() returns right after the empty-file error, because each other check reads the first row;
 * the others then run in a fixed order, byte-order mark first. Repeated findings of one kind are
 * capped at kMaxListed, and the rest are counted in one line. The byte-order mark is allowed for
 * in row lengths and unknown codes, so its three bytes are reported once rather than as cells.
 */
#include "tools/levelcheck/LevelFormCheck.h"

#include <algorithm>
#include <string>

#include "common/ByteOrderMark.h"
#include "common/CellTable.h"
#include "common/PrintableText.h"

namespace {
constexpr int kByteValues = 256;
// Every code the game gives a meaning to ('.' is the editor's empty cell).
bool givenMeaning(char code) {
    // Table codes without a game picture, other than the empty code, have no meaning; checkCodes
    // calls them placed by the editor.
    return CellTable::indexOf(code) >= 0 &&
           (code == CellTable::kEmptyCode || CellTable::of(code).gamePicture != nullptr);
}

std::string quoted(char code) {
    // The code is escaped through PrintableText, so control or high bytes print readably.
    return "'" + PrintableText::of(std::string(1, code)) + "'";
}

std::string where(const Cell& cell) {
    // Converts the 0-based cell into the 1-based text used inside messages.
    return "row " + std::to_string(cell.row + 1) + ", column " + std::to_string(cell.column + 1);
}
}  // namespace

void LevelFormCheck::check(const LevelCells& level, LevelReport& report) {
    // Every check below reads rows().front(), so the empty case has to return first.
    if (level.rows().empty()) {
        report.addForFile(Severity::Error, "the level file is empty");
        return;
    }
    if (byteOrderMark(level) > 0) {
        report.addForFile(Severity::Warning,
                          std::string(ByteOrderMark::kFound) +
                              ", which the game reads as 3 extra cells at the start of row 1: "
                              "save the file without it");
    }
    checkRowLengths(level, report);
    checkSingle(level, CellSpawn::Player, report);
    checkSingle(level, CellSpawn::Door, report);
    checkCoins(level, report);
    checkCodes(level, report);
    checkVisibleRows(level, report);
}

size_t LevelFormCheck::byteOrderMark(const LevelCells& level) {
    const std::string& first = level.rows().front();
    return ByteOrderMark::startsText(first) ? ByteOrderMark::kSize : 0;
}

void LevelFormCheck::checkVisibleRows(const LevelCells& level, LevelReport& report) {
    int listed = 0;
    // Rows from index kVisibleRows on are below the window; with 15 visible rows, index 15 is
    // printed as row 16.
    for (size_t r = kVisibleRows; r < level.rows().size(); ++r) {
        const std::string& row = level.rows()[r];
        for (size_t k = 0; k < row.size(); ++k) {
            // Only what the level play creates is something the player should see.
            if (CellTable::of(row[k]).spawn == CellSpawn::Nothing) {
                continue;
            }
            // listed counts every entity below the window, so the summary can give how many went
            // unlisted.
            if (listed++ < kMaxListed) {
                report.add(static_cast<int>(r) + 1, static_cast<int>(k) + 1, Severity::Warning,
                           quoted(row[k]) + " lies below the " + std::to_string(kVisibleRows) +
                               " rows the window shows: the player can never see it");
            }
        }
    }
    if (listed > kMaxListed) {
        report.addForFile(Severity::Warning, std::to_string(listed - kMaxListed) +
                                                 " more entities lie below the rows the window "
                                                 "shows");
    }
}

void LevelFormCheck::checkRowLengths(const LevelCells& level, LevelReport& report) {
    const std::vector<std::string>& rows = level.rows();
    // With a byte-order mark, rows as long as row 1 without it are not uneven:
    // the mark alone is named.
    const size_t width = rows.front().size() - byteOrderMark(level);
    int listed = 0;
    int unlisted = 0;
    for (size_t r = 1; r < rows.size(); ++r) {
        if (rows[r].size() == width) {
            continue;
        }
        if (listed == kMaxListed) {
            ++unlisted;
            continue;
        }
        ++listed;
        // The finding points just past the shorter length: a row of 18 cells against width 20 is
        // marked at column 19, a row of 22 at column 21.
        const int column = static_cast<int>(std::min(rows[r].size(), width)) + 1;
        report.add(static_cast<int>(r) + 1, column, Severity::Warning,
                   "row has " + std::to_string(rows[r].size()) + " cells but row 1 has " +
                       std::to_string(width) + " (the map is as wide as row 1)");
    }
    if (unlisted > 0) {
        report.addForFile(Severity::Note,
                          std::to_string(unlisted) + " more rows differ in length from row 1");
    }
}

void LevelFormCheck::checkSingle(const LevelCells& level, CellSpawn spawn, LevelReport& report) {
    const char code = CellTable::codeOf(spawn);
    const char* what = CellTable::of(code).name;
    const std::vector<Cell>& cells = level.cellsOf(code);
    // A missing player or door is an error, and nothing else about it is checked.
    if (cells.empty()) {
        report.addForFile(Severity::Error, std::string("no ") + what + " " + quoted(code));
        return;
    }
    const Cell& last = cells.back();
    // Every cell but the last is ignored; up to kMaxListed of them are warned about at their own
    // cells.
    const size_t extra = cells.size() - 1;
    for (size_t i = 0; i < extra && i < static_cast<size_t>(kMaxListed); ++i) {
        report.add(cells[i].row + 1, cells[i].column + 1, Severity::Warning,
                   std::string("several ") + what + "s " + quoted(code) +
                       ": this one is ignored, the last one (" + where(last) + ") counts");
    }
    if (extra > static_cast<size_t>(kMaxListed)) {
        report.addForFile(Severity::Note, std::to_string(extra - kMaxListed) + " more ignored " +
                                              what + "s " + quoted(code));
    }
    // The door note is placed at the counting door and only when there are ignored ones.
    if (spawn == CellSpawn::Door && extra > 0) {
        report.add(last.row + 1, last.column + 1, Severity::Note,
                   std::string("every ") + what + " cell " + quoted(code) +
                       " is a wall, the ignored ones too");
    }
}

void LevelFormCheck::checkCoins(const LevelCells& level, LevelReport& report) {
    const char coin = CellTable::codeOf(CellSpawn::Coin);
    const size_t coins = level.cellsOf(coin).size();
    // Fewer than kCoinsNeeded coin cells is an error; exactly kCoinsNeeded passes.
    if (coins < static_cast<size_t>(kCoinsNeeded)) {
        report.addForFile(Severity::Error, "only " + std::to_string(coins) + " " +
                                               CellTable::of(coin).name + "s " + quoted(coin) +
                                               ": the door needs 800 points, that is " +
                                               std::to_string(kCoinsNeeded) + " coins of 100");
    }
}

void LevelFormCheck::checkCodes(const LevelCells& level, LevelReport& report) {
    int listed = 0;
    // Walking all 256 byte values reports each meaningless code once, at its first cell, with how
    // many cells hold it.
    for (int value = 0; value < kByteValues; ++value) {
        const char code = static_cast<char>(value);
        const std::vector<Cell>& cells = level.cellsOf(code);
        if (cells.empty() || givenMeaning(code)) {
            continue;
        }
        // listed counts beyond the cap too, so the summary gives the unlisted number.
        if (listed++ >= kMaxListed) {
            continue;
        }
        // A lone meaningless byte within the mark's first three columns of row 1 is part of the
        // mark, which has its own warning; undoing listed keeps it out of the count.
        if (byteOrderMark(level) > 0 && cells.size() == 1 && cells.front().row == 0 &&
            cells.front().column < static_cast<int>(ByteOrderMark::kSize)) {
            --listed;
            continue;
        }
        const Cell& first = cells.front();
        const std::string count =
            std::to_string(cells.size()) + " cell" + (cells.size() == 1 ? "" : "s");
        const std::string message =
            CellTable::indexOf(code) >= 0
                ? quoted(code) + " (placed by the editor) is treated as empty (" + count + ")"
                : quoted(code) + " is not a cell code and is treated as empty (" + count + ")";
        report.add(first.row + 1, first.column + 1, Severity::Note, message);
    }
    if (listed > kMaxListed) {
        report.addForFile(Severity::Note, std::to_string(listed - kMaxListed) +
                                              " more characters are not cell codes");
    }
}
