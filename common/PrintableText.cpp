/*
 * Walks the text one character at a time. Printable ASCII bytes pass through, a valid UTF-8
 * sequence for a character at or above U+00A0 passes whole, and any other byte becomes a
 * four-character \xNN escape. The cut is decided by positions in the input, not by the length of
 * the output, so escapes can make the result longer than maxBytes.
 */
#include "common/PrintableText.h"

#include <cstdio>

namespace {

constexpr const char* kEllipsis = "\xE2\x80\xA6";
constexpr unsigned char kDelete = 0x7F;
constexpr unsigned char kFirstPrintable = 0x20;
// C1 control characters, U+0080 to U+009F, act on some terminals as ESC does.
constexpr unsigned kFirstAboveControls = 0xA0;

// The length of the valid UTF-8 sequence of a printable character at text[at],
// 0 when there is none (a lone or stray byte, an overlong form, a C1 control).
std::size_t characterLength(const std::string& text, std::size_t at) {
    const unsigned char lead = static_cast<unsigned char>(text[at]);
    std::size_t length = 0;
    unsigned value = 0;
    unsigned smallest = 0;
    // Leads C0 and C1 are left out since they could only begin overlong two-byte forms. Leads F5
    // and above would exceed U+10FFFF.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        value = lead & 0x1Fu;
        smallest = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        value = lead & 0x0Fu;
        smallest = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        value = lead & 0x07u;
        smallest = 0x10000;
    } else {
        return 0;
    }
    if (at + length > text.size()) {
        return 0;
    }
    for (std::size_t i = 1; i < length; ++i) {
        const unsigned char next = static_cast<unsigned char>(text[at + i]);
        if ((next & 0xC0u) != 0x80u) {
            return 0;
        }
        value = (value << 6) | (next & 0x3Fu);
    }
    const bool surrogate = value >= 0xD800 && value <= 0xDFFF;
    // smallest rejects overlong forms: E0 80 80 decodes to 0, which is below 0x800. The last test
    // drops C2 80..C2 9F, the C1 controls.
    if (value < smallest || value > 0x10FFFF || surrogate || value < kFirstAboveControls) {
        return 0;
    }
    return length;
}

std::string escaped(unsigned char byte) {
    char text[8];
    // Lowercase hex, so byte 0x1B is shown as \x1b.
    std::snprintf(text, sizeof text, "\\x%02x", byte);
    return text;
}

}  // namespace

std::string PrintableText::of(const std::string& text, std::size_t maxBytes) {
    std::string shown;
    std::size_t at = 0;
    while (at < text.size()) {
        const unsigned char byte = static_cast<unsigned char>(text[at]);
        std::size_t length = 1;
        std::string piece;
        if (byte >= kFirstPrintable && byte < kDelete) {
            piece = text.substr(at, 1);
        } else if ((length = characterLength(text, at)) > 0) {
            piece = text.substr(at, length);
        } else {
            length = 1;
            piece = escaped(byte);
        }
        // A multi-byte character straddling the bound is dropped whole, never split. With maxBytes
        // 40, text of exactly 40 bytes gets no ellipsis.
        if (at + length > maxBytes) {
            return shown + kEllipsis;
        }
        shown += piece;
        at += length;
    }
    return shown;
}
