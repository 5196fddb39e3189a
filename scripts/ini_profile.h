#pragma once
// A profile kept in an ini file, read and written through CIniEx.
#include <string>

#include "base/profile.h"
#include "scripts/ini_ex.h"

namespace tarvik {

class IniProfile : public ProfileStore {
  public:
    // Creates the file when it is missing; false when it cannot be opened.
    bool Open(const std::string& path);
    // Writes the changes back; false when that failed (the file then keeps its old text).
    bool Close() { return ini_.Close(); }

    std::optional<int> ReadInt(const std::string& section, const std::string& key) const override;
    void WriteInt(const std::string& section, const std::string& key, int value) override;

  private:
    CIniEx ini_;
};

}  // namespace tarvik
