#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Reads a whole regular file of bounded size for the designer's tools and the
// replay reader. A named pipe, a device, a socket or a folder is named and
// refused without a byte read, and opening never waits (a named pipe that
// nobody writes to cannot stall it). At most limit + 1 bytes are read, whatever
// size the file system reports, so a file that grows while read is refused too.
class RegularFile {
public:
    // What read found: the bytes, or the cause of the failure.
    struct Contents {
        // The whole file when problem is empty.
        std::string bytes;
        // Empty, or one phrase naming the cause: "no such file", "permission
        // denied", "it is a named pipe (FIFO)", "more than LIMIT bytes", ...
        std::string problem;
        // The problem is the size: the file holds more than the limit.
        bool tooLarge = false;
        // With tooLarge: the size the file system gave, 0 when it grew while read.
        std::uintmax_t size = 0;

        bool ok() const { return problem.empty(); }
    };

    // Reads the regular file at path if it holds at most limit bytes.
    static Contents read(const std::string& path, std::size_t limit);
    // What the object at path is, when it is not a regular file ("it is a folder",
    // "it is a device", ...) for a stat mode; empty for a regular file.
    static std::string kindProblem(unsigned mode);
    // One phrase for an open or read failure's errno, as strerror words it, with
    // the common causes put plainly ("no such file", a symbolic-link loop).
    static std::string errorProblem(int error);
};
