#include "material_choice.h"

#include "bar_tube_pages.h"
#include "bindings.h"
#include "controls.h"
#include "form_definition.h"
#include "hbeam_calc_page.h"
#include "plate_pages.h"
#include "quote_pieces.h"
#include "settings_book.h"

#include <array>
#include <charconv>
#include <vector>

namespace steel {
namespace {

using namespace control;

// A dimension page: an output it writes whenever it computes, how it computes, its formula's
// line with the constant that line ends in (none on 中厚板, whose line reads 厚度×密度), and
// the line naming the density.
struct WeighedPage {
    ControlName output;
    void (*recompute)(FormInterface&);
    ControlName formula;
    double DensityConstants::*constant;
    ControlName density;
};

constexpr std::array kWeighedPages{
    WeighedPage{plate::tonnes, &recomputePlate, {}, nullptr, plate::density},
    WeighedPage{roundBar::weightPerMetre, &recomputeRoundBar, roundBar::formula,
                &DensityConstants::roundBar, roundBar::density},
    WeighedPage{flatBar::weightPerMetre, &recomputeFlatBar, flatBar::formula,
                &DensityConstants::section, flatBar::density},
    WeighedPage{roundPipe::weightPerMetre, &recomputeRoundPipe, roundPipe::formula,
                &DensityConstants::pipe, roundPipe::density},
    WeighedPage{rectTube::weightPerMetre, &recomputeRectTube, rectTube::formula,
                &DensityConstants::section, rectTube::density},
    WeighedPage{hBeam::weightPerMetre, &recomputeHBeam, hBeam::formula, &DensityConstants::section,
                hBeam::density},
};

const WeighedPage* pageWithFormula(ControlName formula) {
    for (const WeighedPage& page : kWeighedPages) {
        if (!page.formula.empty() && page.formula == formula) {
            return &page;
        }
    }
    return nullptr;
}

// The shortest decimal that reads back as the constant: 0.00785, 0.02491, 0.008514.
std::string constantText(double value) {
    std::array<char, 32> text{};
    const auto written =
        std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
    return {text.data(), written.ptr};
}

bool isCarbonSteel(const Material& material) {
    return material.id == MaterialId::CarbonSteel;
}

bool isShown(const FormInterface& form, ControlName control) {
    return liesOnShownPages(control, [&form](ControlName tabs) { return form.currentTab(tabs); });
}

void showLines(FormInterface& form, const Material& material) {
    for (const WeighedPage& page : kWeighedPages) {
        if (!page.formula.empty()) {
            form.setLabelText(page.formula, formulaLine(page.formula, material));
        }
        // A line of its own names a density other than steel's; 中厚板's names it always.
        const bool named = page.formula.empty() || !isCarbonSteel(material);
        form.setLabelText(page.density, named ? densityLine(material) : std::string());
    }
}

// The page shown and every page that has computed already weigh the new material at once;
// a page not computed yet stays empty until the user enters it. The choice is remembered for
// the next start.
void onMaterialChosen(FormInterface& form, const Binding&) {
    showLines(form, chosenMaterial(form));
    for (const WeighedPage& page : kWeighedPages) {
        if (isShown(form, page.output) || !form.readText(page.output).empty()) {
            page.recompute(form);
        }
    }
    noteTablesKeepSteel(form);
    if (SettingsBook* settings = form.settings()) {
        settings->rememberMaterial(chosenMaterial(form).id);
    }
}

} // namespace

const Material& chosenMaterial(const FormInterface& form) {
    const int chosen = form.chosenItem(control::material);
    const auto list = materials();
    return chosen >= 0 && std::size_t(chosen) < list.size()
               ? list[std::size_t(chosen)]
               : steel::material(MaterialId::CarbonSteel);
}

DensityConstants chosenConstants(const FormInterface& form) {
    return densityConstants(chosenMaterial(form).density);
}

void showMaterialChoice(FormInterface& form, MaterialId chosen) {
    std::vector<std::string> items;
    for (const Material& each : materials()) {
        items.emplace_back(each.item);
    }
    form.showChoices(control::material, items, static_cast<int>(chosen));
    showLines(form, steel::material(chosen));
}

void showRememberedMaterial(FormInterface& form) {
    const SettingsBook* settings = form.settings();
    showMaterialChoice(form, settings != nullptr ? settings->material() : MaterialId::CarbonSteel);
}

std::string formulaLine(ControlName formula, const Material& material) {
    const WeighedPage* page = pageWithFormula(formula);
    const ControlDef* line = findControl(formula);
    if (page == nullptr || line == nullptr) {
        return {};
    }
    const std::string steel = constantText(kSteelConstants.*page->constant);
    std::string_view text = line->text;
    if (!text.ends_with(steel)) {
        return std::string(text); // a line that names no constant keeps its text
    }
    text.remove_suffix(steel.size());
    return std::string(text).append(
        constantText(densityConstants(material.density).*page->constant));
}

std::string densityLine(const Material& material) {
    return std::string("材料密度= ").append(material.densityText).append(" g/cm3");
}

std::string productOf(std::string_view product, const Material& material) {
    std::string named(product);
    if (!isCarbonSteel(material)) {
        named.append(" (").append(material.name);
        if (!material.grade.empty()) {
            named.append(" ").append(material.grade);
        }
        named.append(")");
    }
    return named;
}

void noteTablesKeepSteel(FormInterface& form) {
    const PieceSource* shown = shownPieceSource(form);
    if (shown != nullptr && !shown->weighsMaterial && !isCarbonSteel(chosenMaterial(form))) {
        showStatus(form, kTablesKeepSteel);
    }
}

std::span<const Binding> materialBindings() {
    static const Binding rows[] = {{control::material, Event::Chosen, &onMaterialChosen}};
    return rows;
}

} // namespace steel
