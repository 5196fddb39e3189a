#pragma once
// Walks a text line by line through one fixed window, so that reading a file never holds more
// of it than the window. Readers look at the first bytes of a line only: an over-long line is
// never held whole, it is skipped window by window.
//
// A line ends at LF; a CR just before the LF is not part of the line. The last line of a text
// needs no LF.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace tarvik {

// Where the window's bytes come from.
class ByteSource {
  public:
    virtual ~ByteSource() = default;
    // The next `capacity` bytes into `to`; fewer only once the source has ended, so a short
    // read needs no second call to find the end.
    virtual std::size_t Read(char* to, std::size_t capacity) = 0;
};

class TextSource final : public ByteSource {
  public:
    explicit TextSource(std::string_view text) : left_(text) {}
    std::size_t Read(char* to, std::size_t capacity) override;

  private:
    std::string_view left_;
};

// Reads an open file from where it stands; the file stays the caller's.
class FileSource final : public ByteSource {
  public:
    explicit FileSource(std::FILE* file) : file_(file) {}
    std::size_t Read(char* to, std::size_t capacity) override;
    // True when a read failed rather than reached the end of the file.
    bool Failed() const;

  private:
    std::FILE* file_;
};

// The memory a scanner works in; one window serves any number of texts in turn.
class ScanWindow {
  public:
    // Below this a window could not show a whole run-line field (see LineScanner::Peek).
    static constexpr std::size_t kMinBytes = 1024;
    // Room after the last byte: line feeds are searched for 64 bytes at a time, past the
    // sentinel that follows the last byte.
    static constexpr std::size_t kPaddingBytes = 64;

    explicit ScanWindow(std::size_t bytes) : capacity_(bytes < kMinBytes ? kMinBytes : bytes) {}

    // Allocates on first use; false when the memory cannot be had.
    bool Allocate();
    char* data() const { return bytes_.get(); }
    std::size_t capacity() const { return capacity_; }

  private:
    std::size_t capacity_;
    std::unique_ptr<char[]> bytes_;
};

// The index of the lowest set bit; `bits` must not be 0.
inline unsigned LowestSetBit(std::uint64_t bits) {
#if defined(__GNUC__)
    return static_cast<unsigned>(__builtin_ctzll(bits));
#else
    unsigned index = 0;
    for (; (bits & 1) == 0; bits >>= 1) {
        ++index;
    }
    return index;
#endif
}

// Bit i set when at[i] is a line feed, for the 64 bytes from `at`.
inline std::uint64_t LineFeedMask(const char* at) {
#if defined(__SSE2__)
    const __m128i feed = _mm_set1_epi8('\n');
    std::uint64_t mask = 0;
    for (int part = 0; part < 4; ++part) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at + 16 * part));
        const auto found = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, feed)));
        mask |= std::uint64_t{found} << (16 * part);
    }
    return mask;
#else
    std::uint64_t mask = 0;
    for (int i = 0; i < 64; ++i) {
        mask |= std::uint64_t{at[i] == '\n'} << i;
    }
    return mask;
#endif
}

// The first line feed at or after `at`. There must be one: the scanner keeps a line feed just
// after the last byte of its window, so the search needs no bounds check of its own.
inline const char* FindLineFeed(const char* at) {
    for (;; at += 64) {
        const std::uint64_t mask = LineFeedMask(at);
        if (mask != 0) {
            return at + LowestSetBit(mask);
        }
    }
}

// The line feeds from a place on, in order. They are found 64 bytes at a time ahead of their
// use, so that finding where a line ends never waits on reading the line before it.
class LineFeeds {
  public:
    explicit LineFeeds(const char* from) : block_(from), mask_(LineFeedMask(from)) {}

    // As FindLineFeed: a line feed must follow.
    const char* Next() {
        while (mask_ == 0) {
            block_ += 64;
            mask_ = LineFeedMask(block_);
        }
        const char* const feed = block_ + LowestSetBit(mask_);
        mask_ &= mask_ - 1;
        return feed;
    }

  private:
    const char* block_;
    std::uint64_t mask_;
};

class LineScanner {
  public:
    // The window must be allocated; it is overwritten.
    LineScanner(ScanWindow& window, ByteSource& source);

    // True once no byte is left: there is no line at the cursor.
    bool AtEnd() {
        if (cursor_ < end_) {
            return false;
        }
        if (sourceDone_) {
            return true;
        }
        Refill();
        return cursor_ == end_;
    }

    // The line from the cursor on, without its line end, when it is at most `wanted` characters
    // long; else a view that starts with the line's first `wanted` characters, of which nothing
    // after them is to be used. `wanted` is below ScanWindow::kMinBytes. The view lasts until
    // the scanner moves.
    std::string_view Peek(std::size_t wanted) {
        Ensure(wanted + 1);
        return LineAt(cursor_);
    }

    // Moves the cursor to the first `mark` of the line; false when the line has none, the
    // cursor then stands at the line's end.
    bool FindInLine(char mark);

    // Moves past the first character; the cursor must not be at the end.
    void Advance() { ++cursor_; }

    // Moves past the next line feed, or to the end of the text.
    void SkipLine() {
        const char* const feed = FindLineFeed(cursor_);
        if (feed != end_) {
            cursor_ = feed + 1;
        } else {
            SkipLineBeyondWindow();
        }
    }

    // Calls onLine(start) for each line from the cursor on, in order, until it returns false
    // (the cursor then stands at that line) or the text ends. `start` shows at least `shown`
    // bytes, or every byte left followed by a line feed, and ScanWindow::kPaddingBytes more may
    // be read; LineAt(start) gives its first `shown` - 1 characters as Peek would.
    template <typename OnLine>
    void ForEachLine(std::size_t shown, OnLine&& onLine) {
        while (!AtEnd()) {
            Ensure(shown);
            // A line starting here or later may not show enough: the window moves first.
            const char* const refillAt = sourceDone_ ? end_ : end_ - shown + 1;
            const char* const windowEnd = end_;
            LineFeeds feeds(cursor_);
            const char* line = cursor_;
            for (;;) {
                if (!onLine(line)) {
                    cursor_ = line;
                    return;
                }
                const char* const feed = feeds.Next();
                // One test for both ways out: past refillAt lies the window's end too.
                if (feed + 1 >= refillAt) {
                    if (feed == windowEnd) {
                        cursor_ = line;
                        SkipLineBeyondWindow();
                    } else {
                        cursor_ = feed + 1;
                    }
                    break;
                }
                line = feed + 1;
            }
        }
    }

    // The line that starts at `line` in the window, as Peek gives it, for a caller that looks
    // at fewer characters than `line` shows (or `line` shows every byte left).
    std::string_view LineAt(const char* line) const;

  private:
    // At least `wanted` bytes from the cursor, or every byte left.
    void Ensure(std::size_t wanted) {
        if (static_cast<std::size_t>(end_ - cursor_) < wanted && !sourceDone_) {
            Refill();
        }
    }

    // Keeps the bytes from the cursor on at the start of the window and fills the rest.
    void Refill();
    void SkipLineBeyondWindow();

    ByteSource& source_;
    char* const start_;
    char* const limit_;
    const char* cursor_;
    char* end_;
    bool sourceDone_ = false;
};

}  // namespace tarvik
