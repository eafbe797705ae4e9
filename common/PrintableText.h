#pragma once

#include <cstddef>
#include <string>

// Shows text that came from a user (a file name, a word of a file) in a one-line
// message without letting it act on the terminal or flood it: control bytes and
// bytes that are not UTF-8 become \xNN (an escape sequence cannot clear the
// screen, a line break cannot split the line), and text longer than a bound is
// cut after whole characters and ends with "…". Printable text, UTF-8 included,
// comes back unchanged.
class PrintableText {
public:
    // Bounds in bytes of the text kept before the cut: a word of a file, a path.
    static constexpr std::size_t kWordBytes = 40;
    static constexpr std::size_t kPathBytes = 300;

    // text made safe to print as above, keeping at most maxBytes of it.
    static std::string of(const std::string& text, std::size_t maxBytes = kWordBytes);
};
