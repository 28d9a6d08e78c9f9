#include "sections/section_report.h"

#include "number/number_text.h"
#include "sections/family_names.h"
#include "sections/printed_rounding.h"
#include "sections/section_lookup.h"
#include "sections/section_properties.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <initializer_list>

namespace steel::lookup {
namespace {

// The shortest decimal text that reads back as the same double: 11.4, 400.
std::string shortestText(double value) {
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

using shapes::Family;

constexpr ValueColumn kColumns[] = {
    {"area_cm2", "area cm²", "area"},
    {"weight_kg_m", "weight kg/m", "weight"},
    {"weight_kg_m2", "weight kg/m²", ""}, // the handbook's chequer plate
    {"surface_m2_m", "surface m²/m", "surface"},
    {"Ix_cm4", "Ix cm⁴", "Ix"},
    {"Iy_cm4", "Iy cm⁴", "Iy"},
    {"Ix0_cm4", "Ix0 cm⁴", "Ix0"},
    {"Iy0_cm4", "Iy0 cm⁴", "Iy0"},
    {"Ix1_cm4", "Ix1 cm⁴", "Ix1"},
    {"Iy1_cm4", "Iy1 cm⁴", "Iy1"},
    {"Iu_cm4", "Iu cm⁴", "Iu"},
    {"ix_cm", "ix cm", "ix"},
    {"iy_cm", "iy cm", "iy"},
    {"ix0_cm", "ix0 cm", "ix0"},
    {"iy0_cm", "iy0 cm", "iy0"},
    {"iu_cm", "iu cm", "iu"},
    {"Wx_cm3", "Wx cm³", "Wx"},
    {"Wy_cm3", "Wy cm³", "Wy"},
    {"Wx0_cm3", "Wx0 cm³", "Wx0"},
    {"Wy0_cm3", "Wy0 cm³", "Wy0"},
    {"Wu_cm3", "Wu cm³", "Wu"},
    {"tan_alpha", "tan α", "tanAlpha"},
    {"z0_cm", "z0 cm", "z0"},
    {"x0_cm", "x0 cm", "x0"},
    {"y0_cm", "y0 cm", "y0"},
    {"cx_cm", "cx cm", "cx"},
};

constexpr std::size_t kWeightColumn = 1;
constexpr std::size_t kAreaWeightColumn = 2;

std::size_t columnOf(std::string_view quantity) {
    for (std::size_t i = 0; i < std::size(kColumns); ++i) {
        if (kColumns[i].quantity == quantity) {
            return i;
        }
    }
    return std::size(kColumns);
}

std::string_view familyName(Family family) {
    return shapes::familyNames(family).key;
}

std::string_view kindName(SectionKind kind) {
    switch (kind) {
    case SectionKind::CSection:
        return "c_section";
    case SectionKind::LightRail:
        return "light_rail";
    case SectionKind::HeavyRail:
        return "heavy_rail";
    case SectionKind::CraneRail:
        return "crane_rail";
    case SectionKind::MiningIBeam:
        return "mining_i_beam";
    case SectionKind::USection:
        return "u_section";
    case SectionKind::ChequerPlate:
        return "chequer_plate";
    case SectionKind::IBeam:
        return familyName(Family::IBeam);
    case SectionKind::Channel:
        return familyName(Family::Channel);
    case SectionKind::EqualAngle:
        return familyName(Family::EqualAngle);
    case SectionKind::UnequalAngle:
        return familyName(Family::UnequalAngle);
    case SectionKind::HBeam:
        return familyName(Family::HBeam);
    case SectionKind::CutT:
        return familyName(Family::CutT);
    case SectionKind::RoundPipe:
        return familyName(Family::RoundPipe);
    case SectionKind::RectangularTube:
        return familyName(Family::RectangularTube);
    case SectionKind::RoundBar:
        return familyName(Family::RoundBar);
    case SectionKind::SquareBar:
        return familyName(Family::SquareBar);
    case SectionKind::FlatBar:
        return familyName(Family::FlatBar);
    }
    return "";
}

// The dimensions a family's table prints, named as the standards name them.
std::vector<Dimension> dimensionsOf(Family family, const shapes::Dimensions& d) {
    using List = std::initializer_list<Dimension>;
    switch (family) {
    case Family::IBeam:
    case Family::Channel:
        return List{{"h", d.h}, {"b", d.b}, {"d", d.d}, {"t", d.t}, {"r", d.r}, {"r1", d.r1}};
    case Family::EqualAngle:
        return List{{"b", d.b}, {"d", d.d}, {"r", d.r}};
    case Family::UnequalAngle:
        return List{{"B", d.B}, {"b", d.b}, {"d", d.d}, {"r", d.r}};
    case Family::HBeam:
        return List{{"H", d.h}, {"B", d.b}, {"t1", d.d}, {"t2", d.t}, {"r", d.r}};
    case Family::CutT:
        return List{{"h", d.h}, {"B", d.b}, {"t1", d.d}, {"t2", d.t}, {"r", d.r}};
    case Family::RoundPipe:
        return List{{"D", d.h}, {"t", d.t}};
    case Family::RectangularTube:
        return List{{"H", d.h}, {"B", d.b}, {"t", d.t}, {"r", d.r}};
    case Family::RoundBar:
        return List{{"d", d.h}};
    case Family::SquareBar:
        return List{{"a", d.h}};
    case Family::FlatBar:
        return List{{"b", d.b}, {"t", d.t}};
    }
    return {};
}

// The size as the trade writes it, radii left out: 200×100×7×11.4, ∠ legs 50×50×5.
std::string sizeText(Family family, const std::vector<Dimension>& dimensions) {
    std::string text;
    if (family == Family::EqualAngle) {
        text = shortestText(dimensions[0].mm) + "×"; // both legs
    }
    for (const Dimension& d : dimensions) {
        if (d.name.starts_with('r')) {
            continue;
        }
        if (!text.empty() && !text.ends_with("×")) {
            text += "×";
        }
        text += shortestText(d.mm);
    }
    return text;
}

std::vector<ReportValue> standardValues(const shapes::StandardTable& table,
                                        const shapes::StandardRow& row) {
    const shapes::SectionProperties derived = shapes::sectionProperties(row.family, row.dimensions);
    std::vector<ReportValue> values;
    for (const shapes::PrintedQuantity& q : shapes::printedQuantities()) {
        const shapes::Rounding rounding =
            shapes::printedRounding(table.standard, row.family, q.column);
        const double printed = row.printed.*q.printed;
        const double engine = derived.*q.derived;
        const std::size_t column = columnOf(q.name);
        if (q.column == shapes::Column::Weight) {
            shapes::ShownWeight shown = shapes::shownWeight(table.standard, row);
            if (std::isfinite(shown.value)) {
                values.push_back({column, shown.value, std::move(shown.text), !shown.printed});
            }
        } else if (std::isfinite(printed)) {
            values.push_back({column, printed, shapes::printedText(printed, rounding), false});
        } else if (std::isfinite(engine)) {
            values.push_back({column, engine, shapes::roundedText(engine, rounding), true});
        }
    }
    std::sort(values.begin(), values.end(),
              [](const ReportValue& a, const ReportValue& b) { return a.column < b.column; });
    return values;
}

// The handbook's size cell: the column whose heading gives a size as h*b*d.
std::string_view handbookSize(const SectionTable& table, int row) {
    for (std::size_t c = 0; c < table.columns.size(); ++c) {
        if (int(c) != table.weightColumn &&
            table.columns[c].title.find('*') != std::string_view::npos) {
            return table.cell(row, int(c));
        }
    }
    return {};
}

} // namespace

std::span<const ValueColumn> valueColumns() {
    return kColumns;
}

SectionReport standardReport(const shapes::StandardTable& table, const shapes::StandardRow& row) {
    SectionReport report;
    report.standard = table.standard;
    report.family = familyName(row.family);
    report.designation = row.designation;
    report.dimensions = dimensionsOf(row.family, row.dimensions);
    report.size = sizeText(row.family, report.dimensions);
    report.values = standardValues(table, row);
    report.standardTable = &table;
    report.standardRow = &row;
    return report;
}

SectionReport handbookReport(const SectionTable& table, const lookup::SectionEntry& entry) {
    SectionReport report;
    report.standard = "handbook";
    report.family = kindName(entry.kind);
    report.designation = entry.designation;
    report.size = std::string(handbookSize(table, entry.row));
    const std::string_view weight = table.cell(entry.row, table.weightColumn);
    if (!weight.empty()) {
        const bool perSquareMetre = entry.kind == SectionKind::ChequerPlate;
        report.values.push_back({perSquareMetre ? kAreaWeightColumn : kWeightColumn,
                                 textToNumber(weight), std::string(weight), false});
    }
    report.handbookTable = &table;
    return report;
}

SectionCatalogue::SectionCatalogue(std::span<const shapes::StandardTable> standards,
                                   std::span<const SectionTable> handbook)
    : standards_(standards), handbook_(handbook), entries_(lookup::standardEntries(standards)) {
    const std::vector<lookup::SectionEntry> old = lookup::handbookEntries(handbook);
    entries_.insert(entries_.end(), old.begin(), old.end());
}

std::vector<SectionReport> SectionCatalogue::find(std::string_view query) const {
    std::vector<std::size_t> found = lookup::findSections(query, entries_);
    std::stable_partition(found.begin(), found.end(), [this](std::size_t i) {
        return entries_[i].source == lookup::Source::Standard;
    });
    std::vector<SectionReport> reports;
    for (const std::size_t i : found) {
        const lookup::SectionEntry& entry = entries_[i];
        if (entry.source == lookup::Source::Standard) {
            const shapes::StandardTable& table = standards_[entry.table];
            reports.push_back(standardReport(table, table.rows[entry.row]));
        } else {
            reports.push_back(handbookReport(handbook_[entry.table], entry));
        }
    }
    return reports;
}

} // namespace steel::lookup
