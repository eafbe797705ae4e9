#pragma once

#include <string>

// A private folder (mode 0700) in the temporary folder ($TMPDIR, else /tmp) for
// the files the editor trades with its tools: snapshots of the grid, the
// checker's findings, its route, the play-test's output. The level file itself
// is never written here. Removed with everything in it when the owner goes.
class SnapshotFolder {
public:
    // Creates "kestrun-editor-XXXXXX"; isReady() answers false when it cannot.
    SnapshotFolder();
    // Removes the folder and its files.
    ~SnapshotFolder();
    SnapshotFolder(const SnapshotFolder&) = delete;
    SnapshotFolder& operator=(const SnapshotFolder&) = delete;

    bool isReady() const { return !folder.empty(); }
    // The path of a file in the folder; name has no slash.
    std::string pathOf(const std::string& name) const;
    // Writes text to the file name in the folder, replacing it. Answers false
    // with the reason in problem.
    bool write(const std::string& name, const std::string& text, std::string& problem) const;
    // The file's contents, at most maxBytes of them; empty when it cannot be read.
    std::string read(const std::string& name, std::size_t maxBytes) const;

private:
    std::string folder;
};
