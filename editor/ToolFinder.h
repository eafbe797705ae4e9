#pragma once

#include <string>

// Finds the designer's tools (the checker and the play-test) beside the editor's
// own executable: in the build folder, or in the installed package's program
// folder. The editor links none of their code; it runs them as programs.
class ToolFinder {
public:
    // The checker's and the play-test's program names.
    static constexpr const char* kChecker = "kestrun_levelcheck";
    static constexpr const char* kPlaytest = "kestrun_playtest";

    // The folder that holds the running program, from /proc/self/exe (SDL's base
    // path when that cannot be read); empty when neither answers.
    static std::string ownFolder();
    // folder/name when that is a regular file this user may run; empty otherwise.
    static std::string find(const std::string& folder, const std::string& name);
};
