/*
 * Renders a report and a traced route as line-based text for programs: a header, the verdict, the
 * counts, the route's steps, seconds, cells and coins, then one finding per line and a closing
 * "end". Each finding gets a kind taken from phrases in its message. A Found verdict reads as
 * completable only when the report has no errors. Line breaks in messages become spaces, so every
 * finding stays on one line.
 */
#include "tools/levelcheck/MachineReport.h"

#include <cstdio>

#include "tools/levelcheck/RouteReplay.h"

namespace {
const char* verdictWord(const LevelReport& report, const TracedRoute& route) {
    // A route never searched is unchecked, whatever its verdict field says.
    if (!route.searched) {
        return "unchecked";
    }
    switch (route.verdict) {
        case RoutePlan::Verdict::Found:
            return report.errorCount() == 0 ? "completable" : "unchecked";
        case RoutePlan::Verdict::Impossible:
            return "impossible";
        case RoutePlan::Verdict::Undecided:
            return "undecided";
    }
    return "unchecked";
}

const char* severityWord(Severity severity) {
    return severity == Severity::Error     ? "error"
           : severity == Severity::Warning ? "warning"
                                           : "note";
}

bool mentions(const std::string& text, const char* words) {
    return text.find(words) != std::string::npos;
}

std::string cellLine(const char* key, const Cell& cell) {
    return std::string(key) + " " + std::to_string(cell.row + 1) + " " +
           std::to_string(cell.column + 1) + "\n";
}
}  // namespace

const char* MachineReport::kindOf(const Diagnostic& finding) {
    const std::string& text = finding.message;
    // The phrases are tested in order and the first match wins: a message with both "starts stuck"
    // and "cannot be reached" is a wall.
    if (mentions(text, "fall out of the level")) {
        return "fallout";
    }
    if (mentions(text, "starts stuck")) {
        return "wall";
    }
    // rfind from position 0 matches only a message that starts with "coin".
    if (text.rfind("coin", 0) == 0) {
        return "coin";
    }
    for (const char* cause : {"gets no further", "cuts off", "the gap at", "the wall at",
                              "the floor of row", "cannot be reached"}) {
        if (mentions(text, cause)) {
            return "stuck";
        }
    }
    return "other";
}

std::string MachineReport::format(const LevelReport& report, const TracedRoute& route) {
    std::string text = "kestrun_levelcheck machine 1\n";
    text += std::string("verdict ") + verdictWord(report, route) + "\n";
    text += "errors " + std::to_string(report.errorCount()) + "\n";
    text += "warnings " + std::to_string(report.warningCount()) + "\n";
    // A route with no steps, as after a dropped confirming run, prints no route, cell or coin
    // lines.
    if (route.steps > 0) {
        char seconds[32];
        std::snprintf(seconds, sizeof seconds, "%.2f", route.steps * RouteReplay::kStepSeconds);
        text += "route " + std::to_string(route.steps) + " " + seconds + " " +
                std::to_string(route.coins.size()) + "\n";
        // Where the route leaves the level (a jump above its top), no cell is named.
        for (const Cell& cell : route.cells) {
            text += cell.row >= 0 && cell.column >= 0 ? cellLine("cell", cell) : "";
        }
        for (const Cell& coin : route.coins) {
            text += cellLine("coin", coin);
        }
    }
    for (const Diagnostic& d : report.diagnostics()) {
        std::string message = d.message;
        for (char& c : message) {
            // Both carriage return and line feed become spaces so one finding never spans two
            // lines.
            c = c == '\n' || c == '\r' ? ' ' : c;
        }
        text += std::string("finding ") + severityWord(d.severity) + " " + std::to_string(d.row) +
                " " + std::to_string(d.column) + " " + std::to_string(d.columns) + " " + kindOf(d) +
                " " + message + "\n";
    }
    text += "end\n";
    return text;
}
