/*
 * Turns the checker's argument list into options, level files and at most one problem message, in
 * a single left-to-right pass in the constructor. The pass stops at the first bad option or
 * missing value and leaves problem set. The checks after the loop run only when it finished and no
 * help was asked for: first an empty file name, then no file, then --replay or --machine with
 * other than one file. readSeconds tests the --seconds value for digits before converting it.
 */
#include "tools/levelcheck/CommandLine.h"

#include <algorithm>

#include "common/PrintableText.h"
#include "tools/levelcheck/LevelChecker.h"

CommandLine::CommandLine(const std::vector<std::string>& arguments) {
    bool optionsEnded = false;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // A bare '-', an empty argument and anything after '--' all count as file names; an empty
        // name is kept here and refused after the loop.
        if (optionsEnded || argument.empty() || argument[0] != '-' || argument == "-") {
            levelFiles.push_back(argument);
        } else if (argument == "--") {
            optionsEnded = true;
        } else if (argument == "--help" || argument == "-h") {
            help = true;
        } else if (argument == "--jump-limits") {
            limits = true;
        } else if (argument == "--replay" || argument == "--machine") {
            // At the end of the list the option is refused, so a trailing '--replay' is an error
            // rather than an empty path.
            if (i + 1 == arguments.size()) {
                problem = argument + " needs a file to write";
                return;
            }
            if (arguments[i + 1].empty()) {
                problem = "the " + argument + " file name is empty";
                emptyName = true;
                return;
            }
            (argument == "--replay" ? replay : machine) = arguments[++i];
        } else if (argument == "--seconds") {
            // A missing value is passed as an empty string, which readSeconds refuses like any
            // non-number; i moves past the value only when one exists.
            if (!readSeconds(i + 1 < arguments.size() ? arguments[++i] : "")) {
                return;
            }
        } else {
            problem = "unknown option '" + PrintableText::of(argument) + "'";
            return;
        }
    }
    // With --help the file checks are skipped, so '--help' alone is valid.
    if (help) {
        return;
    }
    // An empty name is checked before the other problems and sets emptyName, so it is reported as
    // an unusable file rather than as wrong syntax.
    if (std::find(levelFiles.begin(), levelFiles.end(), "") != levelFiles.end()) {
        problem = "the level file name is empty";
        emptyName = true;
    } else if (levelFiles.empty() && !limits) {
        problem = "no level file given";
    } else if (!replay.empty() && levelFiles.size() != 1) {
        problem = "--replay needs exactly one level file";
    } else if (!machine.empty() && levelFiles.size() != 1) {
        problem = "--machine needs exactly one level file";
    }
}

bool CommandLine::readSeconds(const std::string& text) {
    constexpr int kMaxDigits = 6;  // up to 999,999 s, more than eleven days
    // At most six digits keep std::stoi within int: '999999' passes, while '1000000', '-5', '+5'
    // and '1.5' all become 0 and are refused.
    const bool digits = !text.empty() && text.size() <= kMaxDigits &&
                        text.find_first_not_of("0123456789") == std::string::npos;
    seconds = digits ? std::stoi(text) : 0;
    // '0' and '000' parse to 0 and get the same message as text that is not a number.
    if (seconds <= 0) {
        problem = "--seconds needs a whole number of seconds, at least 1";
        return false;
    }
    return true;
}

std::string CommandLine::usage(const std::string& program) {
    return "usage: " + program + " [--replay OUT] [--machine OUT] [--seconds N] FILE...\n" +
           "       " + program + " --jump-limits [FILE...]\n" +
           "Checks game level files: their form, and whether a route from the start takes\n"
           "8 coins and then reaches the door. Run it from the folder that holds assets/.\n"
           "  --replay OUT   write the route found as a replay script (one FILE only)\n"
           "  --machine OUT  write the findings and the route for programs (one FILE only)\n"
           "  --seconds N    the time limit for each FILE (default " +
           std::to_string(CheckLimits::kDefaultSeconds) + ")\n" +
           "  --jump-limits  print how far the player jumps and falls, measured\n"
           "Exit status: 0 completable with no errors, 1 errors (an impossible level too),\n"
           "2 wrong command line or a file that cannot be read, 3 no error found but\n"
           "completion not decided; 128 + the signal after Ctrl+C, kill or a closed terminal.\n";
}
