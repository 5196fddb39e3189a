#pragma once
// Named integer settings grouped in sections, as a profile file or key keeps them; parts that
// can remember their state save and load it through this, wherever it is kept.
#include <optional>
#include <string>

namespace tarvik {

class ProfileStore {
  public:
    virtual ~ProfileStore() = default;
    // Nothing when the key is not there.
    virtual std::optional<int> ReadInt(const std::string& section,
                                       const std::string& key) const = 0;
    virtual void WriteInt(const std::string& section, const std::string& key, int value) = 0;
};

}  // namespace tarvik
