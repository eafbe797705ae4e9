/*
 * Stores findings in the order they are added and prints them as compiler-style lines plus a
 * one-line summary. Counts and the exit status are computed from the stored list on each call, and
 * the two marks only raise the exit status.
 */
#include "tools/levelcheck/LevelReport.h"

#include <utility>

#include "common/PrintableText.h"

namespace {
const char* severityName(Severity severity) {
    switch (severity) {
        case Severity::Error:
            return "error";
        case Severity::Warning:
            return "warning";
        case Severity::Note:
            return "note";
    }
    // Reached only by a value outside the three enumerators.
    return "note";
}

std::string counted(int n, const char* noun) {
    // counted(1, "error") gives "1 error", counted(0, "error") gives "0 errors".
    return std::to_string(n) + " " + noun + (n == 1 ? "" : "s");
}
}  // namespace

LevelReport::LevelReport(const std::string& path_)
    : path(PrintableText::of(path_, PrintableText::kPathBytes)) {}

void LevelReport::add(int row, int column, Severity severity, const std::string& message,
                      int columns) {
    entries.push_back(Diagnostic{row, column, severity, message, columns});
}

void LevelReport::addForFile(Severity severity, const std::string& message) {
    add(1, 1, severity, message);
}

// Matches on severity, exact cell and a substring of the message; the first match ends the search.
bool LevelReport::has(Severity severity, int row, int column, const std::string& text) const {
    for (const Diagnostic& d : entries) {
        if (d.severity == severity && d.row == row && d.column == column &&
            d.message.find(text) != std::string::npos) {
            return true;
        }
    }
    return false;
}

bool LevelReport::has(Severity severity, const std::string& text) const {
    for (const Diagnostic& d : entries) {
        if (d.severity == severity && d.message.find(text) != std::string::npos) {
            return true;
        }
    }
    return false;
}

std::string LevelReport::formatLines() const {
    std::string text;
    for (const Diagnostic& d : entries) {
        text += path + ":" + std::to_string(d.row) + ":" + std::to_string(d.column) + ": " +
                severityName(d.severity) + ": " + d.message + "\n";
    }
    return text;
}

std::string LevelReport::summaryLine() const {
    return path + ": " + counted(errorCount(), "error") + ", " +
           counted(warningCount(), "warning") + "\n";
}

int LevelReport::exitStatus() const {
    constexpr int kFileError = 2;
    constexpr int kErrors = 1;
    constexpr int kNotDecided = 3;
    // An unreadable file outranks errors, and errors outrank an undecided completion: a file with
    // errors that is also undecided exits with 1.
    if (unreadable) {
        return kFileError;
    }
    if (errorCount() > 0) {
        return kErrors;
    }
    return notDecided ? kNotDecided : 0;
}

int LevelReport::count(Severity severity) const {
    int n = 0;
    for (const Diagnostic& d : entries) {
        n += d.severity == severity ? 1 : 0;
    }
    return n;
}
