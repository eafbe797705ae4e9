/*
 * Parses the play-test's arguments in one pass. Each option with a file takes the next argument as
 * that file, and every other argument not starting with a dash is a level file; so are a lone "-"
 * and anything after "--". The first unknown option or missing file name stops parsing at once.
 * After the loop, help skips every other check; then the file count, the --record and --watch
 * clash, an empty level name and outputs naming the level file are checked in that order. Only the
 * first problem found is kept, and isValid() tests for it.
 */
#include "tools/playtest/PlaytestOptions.h"

#include "common/FileIdentity.h"
#include "common/PrintableText.h"

PlaytestOptions::PlaytestOptions(const std::vector<std::string>& arguments) {
    std::vector<std::string> files;
    bool optionsEnded = false;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // An empty argument counts as a file, so when it is the only file it is reported as an
        // empty level file name rather than as an unknown option.
        if (optionsEnded || argument.empty() || argument[0] != '-' || argument == "-") {
            files.push_back(argument);
        } else if (argument == "--") {
            optionsEnded = true;
        } else if (argument == "--help" || argument == "-h") {
            help = true;
        } else if (argument == "--record" || argument == "--watch" || argument == "--report") {
            // The option is the last argument, so no file name follows it.
            if (i + 1 == arguments.size()) {
                problem = argument + " needs a file";
                return;
            }
            if (arguments[i + 1].empty()) {
                problem = "the " + argument + " file name is empty";
                return;
            }
            (argument == "--record"  ? record
             : argument == "--watch" ? watch
                                     : report) = arguments[++i];
        } else {
            problem = "unknown option '" + PrintableText::of(argument) + "'";
            return;
        }
    }
    // Help is honoured even with no level file or conflicting options.
    if (help) {
        return;
    }
    if (files.size() != 1) {
        problem = files.empty() ? "no level file given" : "give exactly one level file";
    } else if (!record.empty() && !watch.empty()) {
        problem = "--record and --watch cannot be used together";
    } else {
        level = files.front();
        // Tested before the comparisons, so an empty level name never reaches FileIdentity::same.
        if (level.empty()) {
            problem = "the level file name is empty";
        } else if (!record.empty() && FileIdentity::same(record, level)) {
            problem = "--record " + PrintableText::of(record, PrintableText::kPathBytes) +
                      " would write over the level file itself";
        } else if (!report.empty() && FileIdentity::same(report, level)) {
            problem = "--report " + PrintableText::of(report, PrintableText::kPathBytes) +
                      " would write over the level file itself";
        }
    }
}

// The exit statuses listed here match PlaytestSession's kExit constants and kUsageStatus.
std::string PlaytestOptions::usage(const std::string& program) {
    return "usage: " + program +
           " LEVEL_FILE [--record OUT | --watch REPLAY] [--report OUT]\n"
           "Plays a level file with the game's own code, one 16 ms step of game time per\n"
           "frame. Run it from the folder that holds assets/.\n"
           "  --record OUT    write the run as a replay script when the level ends (or on Escape)\n"
           "  --watch REPLAY  watch a recorded run; the keyboard is ignored except Escape\n"
           "  --report OUT    write each run's end line and where it ended (ended at ROW:COLUMN)\n"
           "Return on the end screen plays again; Escape quits.\n"
           "Exit status: 0, or when watching 0 completed, 1 died, 3 the replay ran out;\n"
           "2 for a wrong command line or a file that cannot be used.\n";
}
