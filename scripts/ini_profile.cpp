#include "scripts/ini_profile.h"

#include "base/format.h"
#include "base/text.h"

namespace tarvik {

bool IniProfile::Open(const std::string& path) {
    return ini_.Open(path, /*writeBackOnClose=*/true, /*createIfMissing=*/true,
                     /*caseInsensitive=*/true, /*backupOnWrite=*/false);
}

std::optional<int> IniProfile::ReadInt(const std::string& section, const std::string& key) const {
    const int at = ini_.FindSection(section);
    if (at < 0 || ini_.FindKey(at, key) < 0) {
        return std::nullopt;
    }
    // As the system's profile functions read a number: what leads the value, 0 for none.
    return LeadingInteger(ini_.GetValue(section, key, ""));
}

void IniProfile::WriteInt(const std::string& section, const std::string& key, int value) {
    ini_.SetValue(section, key, Format("%d", value));
}

}  // namespace tarvik
