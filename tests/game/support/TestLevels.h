#pragma once

#include <string>
#include <vector>

namespace testsupport {

// Joins rows into level file text, each row ending in a line feed.
std::string levelText(const std::vector<std::string>& rows);

// The levels just beyond each bound of PlayableSize, each otherwise without an
// error (a start, a door and 8 coins): too many cells, too many entities, and
// too many flying enemies for the size of the path grid.
struct OversizeLevel {
    const char* name;
    std::vector<std::string> rows;
};
std::vector<OversizeLevel> oversizeLevels();

// The slowest level within PlayableSize: 200 x 75 cells, as many flying
// enemies as the bound on their path search allows above a ground that walls in
// the player's corridor (none can reach the player, so every search visits the
// whole open part of the grid), and the door at the corridor's far end. Its
// route is found at once; playing it with the enemies takes half a minute. With
// extraFlyers, that many more flying enemies in the row above the ground.
std::vector<std::string> slowestPlayableLevel(int extraFlyers = 0);

}  // namespace testsupport
