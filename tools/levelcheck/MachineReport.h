#pragma once

#include <string>

#include "tools/levelcheck/LevelReport.h"
#include "tools/levelcheck/RouteTrace.h"

// The checker's findings and route in a line-based text for programs (the
// editor's live proof reads it), written by --machine FILE:
//
//   kestrun_levelcheck machine 1
//   verdict completable|impossible|undecided|unchecked
//   errors N
//   warnings N
//   route STEPS SECONDS COINS          (only with a route)
//   cell ROW COLUMN                    (the route's cells, in order)
//   coin ROW COLUMN                    (the coins it takes, in order)
//   finding SEVERITY ROW COLUMN COLUMNS KIND MESSAGE
//   end
//
// Rows and columns count from 1 as in the printed findings; COLUMNS is how
// many cells from COLUMN the finding spans; KIND is stuck, coin, wall, fallout
// or other. A reader that does not find the last line has a damaged file.
class MachineReport {
public:
    // The text above for one checked level.
    static std::string format(const LevelReport& report, const TracedRoute& route);
    // What a finding is about, for the reader's marks.
    static const char* kindOf(const Diagnostic& finding);
};
