#include "settings_book.h"

#include "number/utf8_scan.h"
#include "quote/file_system.h"

#include <array>
#include <cstdio>
#include <system_error>

namespace steel {
namespace {

// A settings file is a few lines; anything far larger is no settings file.
constexpr std::size_t kMaxSettingsBytes = 4096;
constexpr int kMaxAsideAttempts = 1000;
constexpr std::string_view kMaterialKey = "material";

// In MaterialId order. The keys are the grades as the trade says them; they never change, so
// that a file written by one version reads the same in the next.
constexpr std::array<std::string_view, 15> kMaterialKeys{
    "carbon-steel", "304",  "316",  "321", "310S", "2205", "430", "1060",
    "5052",         "6061", "7075", "T2",  "H62",  "H65",  "TA2",
};
static_assert(kMaterialKeys.size() == std::size_t(MaterialId::TitaniumTA2) + 1);

// UTF-8 without control characters but the line ends and tabs.
bool isText(std::string_view bytes) {
    for (std::size_t pos = 0; pos < bytes.size();) {
        const utf8::Unit unit = utf8::decodeUnit(bytes, pos);
        if (!unit.valid ||
            (unit.code < 0x20 && unit.code != '\n' && unit.code != '\r' && unit.code != '\t')) {
            return false;
        }
        pos += unit.length;
    }
    return true;
}

std::string_view trimmed(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!text.empty() && blank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && blank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

} // namespace

std::string_view materialKey(MaterialId id) {
    return kMaterialKeys[std::size_t(id)];
}

std::optional<MaterialId> materialOfKey(std::string_view key) {
    for (std::size_t i = 0; i < kMaterialKeys.size(); ++i) {
        if (kMaterialKeys[i] == key) {
            return MaterialId(i);
        }
    }
    return std::nullopt;
}

std::string writeSettings(const Settings& settings) {
    return std::string("# Kestrun\n")
        .append(kMaterialKey)
        .append("=")
        .append(materialKey(settings.material))
        .append("\n");
}

SettingsReading readSettings(std::string_view bytes) {
    SettingsReading reading;
    if (bytes.size() > kMaxSettingsBytes || !isText(bytes)) {
        reading.damaged = true;
        return reading;
    }
    while (!bytes.empty()) {
        const std::size_t end = bytes.find('\n');
        const std::string_view line = trimmed(bytes.substr(0, end));
        bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + 1);
        if (line.empty() || line.front() == '#') {
            continue;
        }
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos) {
            return {Settings{}, true};
        }
        const std::string_view key = trimmed(line.substr(0, equals));
        const std::string_view value = trimmed(line.substr(equals + 1));
        if (key == kMaterialKey) {
            // A material this version does not know: carbon steel, as without the line.
            reading.settings.material = materialOfKey(value).value_or(MaterialId::CarbonSteel);
        }
    }
    return reading;
}

std::string damagedSettingsName(std::chrono::system_clock::time_point when, int attempt) {
    using namespace std::chrono;
    const auto seconds = floor<std::chrono::seconds>(when);
    const auto day = floor<days>(seconds);
    const year_month_day date(day);
    const hh_mm_ss time(seconds - day);
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%04d%02u%02u-%02d%02d%02d", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()),
                  static_cast<int>(time.seconds().count()));
    std::string name = std::string("settings.damaged-") + stamp;
    if (attempt > 1) {
        name.append("-").append(std::to_string(attempt));
    }
    return name + ".txt";
}

SettingsBook::SettingsBook(const std::filesystem::path& folder,
                           std::chrono::system_clock::time_point now)
    : folder_(folder) {
    if (folder_.empty()) {
        return;
    }
    const std::filesystem::path file = folder_ / kSettingsFileName;
    const quote::files::Contents contents = quote::files::readBounded(file, kMaxSettingsBytes);
    if (contents.status == quote::files::ReadStatus::Missing ||
        contents.status == quote::files::ReadStatus::Failed) {
        return; // nothing remembered, or nothing to read: carbon steel
    }
    const SettingsReading reading = contents.status == quote::files::ReadStatus::Read
                                        ? readSettings(contents.bytes)
                                        : SettingsReading{Settings{}, true};
    settings_ = reading.settings;
    if (reading.damaged) {
        for (int attempt = 1; attempt <= kMaxAsideAttempts; ++attempt) {
            if (quote::files::moveWithoutReplacing(file,
                                                   folder_ / damagedSettingsName(now, attempt))) {
                break;
            }
        }
    }
}

bool SettingsBook::rememberMaterial(MaterialId material) {
    if (settings_.material == material) {
        return true;
    }
    settings_.material = material;
    if (folder_.empty()) {
        return true;
    }
    std::error_code ignored; // a folder that cannot be made fails the write below
    std::filesystem::create_directories(folder_, ignored);
    return quote::files::replaceFile(folder_ / kSettingsFileName, folder_ / kSavingSettingsFileName,
                                     writeSettings(settings_));
}

} // namespace steel
