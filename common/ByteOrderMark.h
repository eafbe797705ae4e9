#pragma once

#include <cstddef>
#include <string>

// The UTF-8 byte-order mark that some editors put at the start of a text file:
// every reader that names it uses these words.
class ByteOrderMark {
public:
    static constexpr const char* kBytes = "\xEF\xBB\xBF";
    static constexpr std::size_t kSize = 3;
    // The start of the message about a file that begins with the mark.
    static constexpr const char* kFound =
        "the file starts with a UTF-8 byte-order mark (bytes EF BB BF)";

    // Whether text begins with the mark.
    static bool startsText(const std::string& text) { return text.compare(0, kSize, kBytes) == 0; }
};
