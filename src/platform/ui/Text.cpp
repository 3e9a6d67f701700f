/*
 * Strips the recognised rich-text tags and copies everything else, so "<b>Go</b> <3" reads "Go
 * <3".
 */
#include "platform/ui/Text.h"

namespace ws {

std::string Text::plainText() const {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '<') {
            const size_t close = text.find('>', i);
            const std::string_view tag =
                std::string_view(text).substr(i + 1, close == std::string::npos ? 0 : close - i - 1);
            // A '<' with no closing '>' or with an unknown tag stays as ordinary text.
            if (close != std::string::npos && (tag.rfind("size=", 0) == 0 || tag == "/size" || tag == "b" ||
                                               tag == "/b" || tag.rfind("color=", 0) == 0 || tag == "/color")) {
                // The loop's ++i then steps past the '>'.
                i = close;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

}  // namespace ws
