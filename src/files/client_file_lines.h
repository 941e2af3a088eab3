// Walking the lines of a client file held in memory, without copying them:
// a hostile file must cost no more memory than its own bytes.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace qm {

// Number of lines as a line-counting reader sees them: every line end (LF,
// with or without CR) ends one line, and text after the last line end is one
// more line.
std::size_t CountClientFileLines(std::string_view bytes);

class ClientFileLines {
public:
    explicit ClientFileLines(std::string_view bytes) : bytes_(bytes) {}

    // The next line's Windows-1252 bytes without its line end; nullopt at the
    // end of the file.
    std::optional<std::string_view> next();

    // The next line as UTF-8 text.
    std::optional<std::string> nextText();

    // Skips lines up to and including file line `line`; false when the file
    // ends first.
    bool skipThrough(int line);

    // File line number of the line `next` returned last (0 before the first).
    int lineNumber() const { return lineNumber_; }
    bool atEnd() const { return pos_ >= bytes_.size(); }
    // At most this many lines are left: each takes at least one byte.
    std::size_t maxLinesLeft() const { return bytes_.size() - pos_; }
    // File line number of the last line.
    int lastLineNumber() const {
        return lineNumber_ + static_cast<int>(CountClientFileLines(bytes_.substr(pos_)));
    }
    // Back to the first line.
    void rewind() {
        pos_ = 0;
        lineNumber_ = 0;
    }

private:
    std::string_view bytes_;
    std::size_t pos_ = 0;
    int lineNumber_ = 0;
};

}  // namespace qm
