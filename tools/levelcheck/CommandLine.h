#pragma once

#include <string>
#include <vector>

// The checker's command line: kestrun_levelcheck [--replay OUT] [--seconds N] FILE...
class CommandLine {
public:
    // Exit status when the command line is wrong.
    static constexpr int kUsageStatus = 2;

    // Reads the arguments after the program name; never exits by itself.
    explicit CommandLine(const std::vector<std::string>& arguments);

    // False when the arguments are wrong; error() then says why.
    bool isValid() const { return problem.empty(); }
    const std::string& error() const { return problem; }
    // Whether the error is an empty file name: a name no file can have, refused
    // as a file that cannot be used (one line, no usage) rather than as wrong syntax.
    bool namesEmptyFile() const { return emptyName; }
    // Whether --help was given; the usage is then printed and nothing checked.
    bool wantsHelp() const { return help; }
    // Whether --jump-limits was given: the jump limits are printed first.
    bool wantsJumpLimits() const { return limits; }
    // The level files to check, in the order given.
    const std::vector<std::string>& files() const { return levelFiles; }
    // Where to write the route as a replay script; empty when not asked for.
    const std::string& replayPath() const { return replay; }
    // Where to write the findings and route for programs; empty when not asked for.
    const std::string& machinePath() const { return machine; }
    // The time limit per level file in seconds (--seconds); 0 when not given.
    int timeLimitSeconds() const { return seconds; }
    // The usage text, naming the program as program.
    static std::string usage(const std::string& program);

private:
    // Reads the value of --seconds; false, with the problem set, when it is not one.
    bool readSeconds(const std::string& text);

    std::vector<std::string> levelFiles;
    std::string replay;
    std::string machine;
    std::string problem;
    int seconds = 0;
    bool help = false;
    bool limits = false;
    bool emptyName = false;
};
