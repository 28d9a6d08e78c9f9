// What the window remembers between starts besides the quote list: the material the dimension
// pages weigh. It lives in settings.txt in the quote list's folder, lines of key=value:
//
//     # Kestrun
//     material=304
//
// A missing file, a key this version does not know and a material it does not know (a later
// version's) all leave carbon steel, and never stop the start. A damaged file (too large, not
// text, a line that is no key=value) is renamed aside to settings.damaged-YYYYMMDD-HHMMSS.txt
// (UTC) and the window starts on carbon steel. The file is written only when the choice
// changes, to settings.txt.saving first and renamed over the old one, so it is always whole.
// Two copies of the program share it: the last choice made in either is the one remembered.
#pragma once

#include "sections/materials.h"

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace steel {

inline constexpr std::string_view kSettingsFileName = "settings.txt";
inline constexpr std::string_view kSavingSettingsFileName = "settings.txt.saving";

struct Settings {
    MaterialId material = MaterialId::CarbonSteel;
    bool operator==(const Settings&) const = default;
};

// The material's key in the file ("304", "6061", "carbon-steel"), and the material of a key;
// none for a key no material has.
std::string_view materialKey(MaterialId id);
std::optional<MaterialId> materialOfKey(std::string_view key);

std::string writeSettings(const Settings& settings);

struct SettingsReading {
    Settings settings;
    bool damaged = false; // then settings are the defaults
};
SettingsReading readSettings(std::string_view bytes);

// "settings.damaged-20261212-214500.txt" for attempt 1, "...-214500-2.txt" for attempt 2.
std::string damagedSettingsName(std::chrono::system_clock::time_point when, int attempt);

class SettingsBook {
  public:
    SettingsBook() = default; // in memory only: the headless form, tests
    // Loads the folder's file; an empty path (the platform knows no data folder) keeps the
    // settings in memory.
    SettingsBook(const std::filesystem::path& folder, std::chrono::system_clock::time_point now);

    MaterialId material() const { return settings_.material; }
    // Remembers the material; the file is written only when it differs from the one
    // remembered. False when the file could not be written (the choice still holds for this
    // run).
    bool rememberMaterial(MaterialId material);

  private:
    std::filesystem::path folder_;
    Settings settings_;
};

} // namespace steel
