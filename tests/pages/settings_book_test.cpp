// The settings remembered between starts: the file's text read back, a damaged file set aside,
// an unknown material read as carbon steel, and the window starting on the material remembered
// and writing the file only when the choice changes.
#include "pages/controls.h"
#include "pages/settings_book.h"
#include "tests/quote/temp_folder.h"
#include "tests/support/headless_form.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>

namespace steel {
namespace {

using quote::fileBytes;
using quote::TempFolder;
using quote::writeBytes;

// 2026-12-13 21:45:00 UTC.
const std::chrono::system_clock::time_point kNow =
    std::chrono::sys_days{std::chrono::year{2026} / 12 / 13} + std::chrono::hours{21} +
    std::chrono::minutes{45};

TEST(SettingsText, EveryMaterialReadsBackAsWritten) {
    for (const Material& each : materials()) {
        const SettingsReading reading = readSettings(writeSettings({each.id}));
        EXPECT_FALSE(reading.damaged) << each.item;
        EXPECT_EQ(reading.settings.material, each.id) << each.item;
        EXPECT_EQ(materialOfKey(materialKey(each.id)), each.id) << each.item;
    }
    EXPECT_EQ(writeSettings({MaterialId::Stainless304}), "# Kestrun\nmaterial=304\n");
}

TEST(SettingsText, UnknownLinesAndMaterialsLeaveCarbonSteelDamageIsTold) {
    const struct {
        std::string bytes;
        MaterialId material;
        bool damaged;
    } cases[] = {
        {"", MaterialId::CarbonSteel, false},
        {"material=6061\n", MaterialId::Aluminium6061, false},
        {"  material = 316 \r\n", MaterialId::Stainless316, false},
        {"# a note\n\ncolour=blue\nmaterial=H62", MaterialId::BrassH62, false},
        {"material=Inconel 625\n", MaterialId::CarbonSteel, false}, // a later version's
        {"material=\n", MaterialId::CarbonSteel, false},
        {"material=430\nmaterial\n", MaterialId::CarbonSteel, true}, // no key=value
        {std::string("material=304\0\x01", 15), MaterialId::CarbonSteel, true},
        {"material=\xC3\x28", MaterialId::CarbonSteel, true}, // no UTF-8
        {"material=304\n" + std::string(5000, '#'), MaterialId::CarbonSteel, true},
    };
    for (const auto& c : cases) {
        const SettingsReading reading = readSettings(c.bytes);
        EXPECT_EQ(reading.settings.material, c.material) << c.bytes.substr(0, 40);
        EXPECT_EQ(reading.damaged, c.damaged) << c.bytes.substr(0, 40);
    }
}

TEST(SettingsBookFile, TheMaterialChosenIsTheOneTheNextStartFinds) {
    const TempFolder folder;
    const std::filesystem::path file = folder.path() / "data" / kSettingsFileName;
    {
        SettingsBook first(folder.path() / "data", kNow); // the folder is made at the first write
        EXPECT_EQ(first.material(), MaterialId::CarbonSteel);
        EXPECT_FALSE(std::filesystem::exists(file));
        EXPECT_TRUE(first.rememberMaterial(MaterialId::Duplex2205));
    }
    EXPECT_EQ(fileBytes(file), "# Kestrun\nmaterial=2205\n");
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "data" / kSavingSettingsFileName));
    SettingsBook next(folder.path() / "data", kNow);
    EXPECT_EQ(next.material(), MaterialId::Duplex2205);
    // The same material again writes nothing.
    std::filesystem::remove(file);
    EXPECT_TRUE(next.rememberMaterial(MaterialId::Duplex2205));
    EXPECT_FALSE(std::filesystem::exists(file));
}

TEST(SettingsBookFile, ADamagedFileIsSetAsideAndTheStartIsOnCarbonSteel) {
    const TempFolder folder;
    const std::filesystem::path file = folder.path() / kSettingsFileName;
    writeBytes(file, "material=304\nthis line is no setting\n");
    const SettingsBook book(folder.path(), kNow);
    EXPECT_EQ(book.material(), MaterialId::CarbonSteel);
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_EQ(fileBytes(folder.path() / "settings.damaged-20261213-214500.txt"),
              "material=304\nthis line is no setting\n");
    // Another damaged file in the same second keeps the first one aside.
    writeBytes(file, std::string(10000, 'x'));
    const SettingsBook again(folder.path(), kNow);
    EXPECT_EQ(again.material(), MaterialId::CarbonSteel);
    EXPECT_TRUE(std::filesystem::exists(folder.path() / "settings.damaged-20261213-214500-2.txt"));
}

TEST(SettingsBookFile, AnUnknownMaterialStartsOnCarbonSteelAndTheFileIsKept) {
    const TempFolder folder;
    const std::filesystem::path file = folder.path() / kSettingsFileName;
    writeBytes(file, "material=Hastelloy\n");
    const SettingsBook book(folder.path(), kNow);
    EXPECT_EQ(book.material(), MaterialId::CarbonSteel);
    EXPECT_EQ(fileBytes(file), "material=Hastelloy\n");
}

// The window opens on the material remembered, weighs it at once, and writes the file when the
// user chooses another; typing on a page writes nothing.
TEST(SettingsBookFile, TheWindowStartsOnTheMaterialRememberedAndWritesOnlyAChoice) {
    const TempFolder folder;
    const std::filesystem::path file = folder.path() / kSettingsFileName;
    writeBytes(file, writeSettings({MaterialId::Stainless304}));
    SettingsBook settings(folder.path(), kNow);
    HeadlessForm form;
    form.useSettings(settings);
    form.show();
    EXPECT_EQ(form.chosenItem(control::material), int(MaterialId::Stainless304));
    EXPECT_EQ(form.readText(control::plate::weightPerSquareMetre), "79.300");

    std::filesystem::remove(file);
    form.typeText("12");
    form.pressTab();
    form.typeText("1.5");
    EXPECT_FALSE(std::filesystem::exists(file)) << "keys write no settings";
    form.chooseItem(control::material, int(MaterialId::Aluminium5052));
    EXPECT_EQ(fileBytes(file), "# Kestrun\nmaterial=5052\n");
    EXPECT_EQ(SettingsBook(folder.path(), kNow).material(), MaterialId::Aluminium5052);
}

} // namespace
} // namespace steel
