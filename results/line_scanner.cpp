#include "results/line_scanner.h"

#include <cstring>
#include <new>

namespace tarvik {

std::size_t TextSource::Read(char* to, std::size_t capacity) {
    const std::size_t count = capacity < left_.size() ? capacity : left_.size();
    if (count > 0) {
        std::memcpy(to, left_.data(), count);
    }
    left_.remove_prefix(count);
    return count;
}

std::size_t FileSource::Read(char* to, std::size_t capacity) {
    return std::fread(to, 1, capacity, file_);
}

bool FileSource::Failed() const {
    return std::ferror(file_) != 0;
}

bool ScanWindow::Allocate() {
    if (!bytes_) {
        // Zeroed, so that the line-feed search never reads an uninitialised byte.
        bytes_.reset(new (std::nothrow) char[capacity_ + kPaddingBytes]());
    }
    return bytes_ != nullptr;
}

LineScanner::LineScanner(ScanWindow& window, ByteSource& source)
    : source_(source),
      start_(window.data()),
      limit_(window.data() + window.capacity()),
      cursor_(start_),
      end_(start_) {
    *end_ = '\n';
}

std::string_view LineScanner::LineAt(const char* line) const {
    const char* const feed = FindLineFeed(line);
    if (feed == end_) {
        // Either the text's last line, which keeps a final CR, or a line that goes on beyond
        // the window: longer than its caller looks.
        return std::string_view(line, static_cast<std::size_t>(end_ - line));
    }
    std::size_t length = static_cast<std::size_t>(feed - line);
    if (length > 0 && feed[-1] == '\r') {
        --length;
    }
    return std::string_view(line, length);
}

bool LineScanner::FindInLine(char mark) {
    for (;;) {
        for (; cursor_ != end_; ++cursor_) {
            if (*cursor_ == mark) {
                return true;
            }
            if (*cursor_ == '\n') {
                return false;
            }
        }
        if (sourceDone_) {
            return false;
        }
        Refill();
    }
}

void LineScanner::Refill() {
    const auto kept = static_cast<std::size_t>(end_ - cursor_);
    if (cursor_ != start_ && kept > 0) {
        std::memmove(start_, cursor_, kept);
    }
    cursor_ = start_;
    end_ = start_ + kept;
    if (!sourceDone_ && end_ < limit_) {
        const auto wanted = static_cast<std::size_t>(limit_ - end_);
        const std::size_t got = source_.Read(end_, wanted);
        sourceDone_ = got < wanted;
        end_ += got;
    }
    *end_ = '\n';
}

void LineScanner::SkipLineBeyondWindow() {
    // Nothing before the window's end is a line feed: the whole window goes.
    for (;;) {
        cursor_ = end_;
        if (sourceDone_) {
            return;
        }
        Refill();
        const char* const feed = FindLineFeed(cursor_);
        if (feed != end_) {
            cursor_ = feed + 1;
            return;
        }
    }
}

}  // namespace tarvik
