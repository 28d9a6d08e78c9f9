#include "section_search_page.h"

#include "calc_fields.h"
#include "controls.h"
#include "form_definition.h"
#include "quote_pieces.h"
#include "section_figure.h"
#include "section_pages.h"
#include "sections/family_names.h"
#include "sections/section_properties.h"

#include <charconv>
#include <cmath>

namespace steel {
namespace {

namespace page = control::sectionSearch;
using lookup::SectionReport;
using shapes::Family;

// The page's weight and length as the section pages compute them: total = kg/m × m.
const SectionPage kPage{page::results, page::weight, page::total, page::model,
                        page::length,  -1,           -1};

bool isBlank(std::string_view text) {
    return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

std::string_view valueText(const SectionReport& report, std::string_view key) {
    const auto columns = lookup::valueColumns();
    for (const lookup::ReportValue& value : report.values) {
        if (columns[value.column].key == key) {
            return value.text;
        }
    }
    return {};
}

std::string_view standardOf(const SectionReport& report) {
    return report.standardRow != nullptr ? report.standard : kHandbookMark;
}

struct Quantity {
    std::string_view name;
    std::string_view unit;
};

// A value's name and unit as the page shows them: the weight, area and surface by their
// Chinese names, the rest by the standards' symbols ("Ix", "cm⁴").
Quantity quantityOf(const lookup::ValueColumn& column) {
    if (column.key == "area_cm2") {
        return {"截面面积", "cm²"};
    }
    if (column.key == "weight_kg_m") {
        return {"理论重量", "kg/m"};
    }
    if (column.key == "weight_kg_m2") {
        return {"理论重量", "kg/m²"};
    }
    if (column.key == "surface_m2_m") {
        return {"外表面积", "m²/m"};
    }
    const std::size_t space = column.heading.rfind(' ');
    if (column.key.find("_cm") == std::string_view::npos || space == std::string_view::npos) {
        return {column.heading, ""};
    }
    return {column.heading.substr(0, space), column.heading.substr(space + 1)};
}

std::string shortest(double value) {
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

// kg/m of the standard's area at 7.85 g/cm³, unrounded: cm² × 0.785.
std::string unroundedWeight(const SectionReport& report) {
    const shapes::StandardRow& row = *report.standardRow;
    const double area = shapes::standardArea(row.family, row.dimensions); // mm²
    if (!std::isfinite(area)) {
        return {};
    }
    return shortest(area / 100 * 0.785);
}

// Every current row's report, made once: a blank query shows them all, and each property of
// each row derived anew on every key would take milliseconds.
const std::vector<SectionReport>& everyCurrentRow() {
    static const std::vector<SectionReport> every = [] {
        std::vector<SectionReport> reports;
        for (const shapes::StandardTable& table : shapes::standardTables()) {
            for (const shapes::StandardRow& row : table.rows) {
                reports.push_back(lookup::standardReport(table, row));
            }
        }
        return reports;
    }();
    return every;
}

// The rows a query finds, without copying the blank query's: those are every current row's,
// `own` holds the rows of any other query.
std::span<const SectionReport> foundRows(std::string_view query, std::vector<SectionReport>& own) {
    if (isBlank(query)) {
        return everyCurrentRow();
    }
    own = sectionCatalogue().find(query);
    return own;
}

// What the results list shows for a blank query, made once.
const RowTable& everyCurrentRowShown() {
    static const RowTable rows = resultRows(everyCurrentRow());
    return rows;
}

// The report of the row the results list has selected; nullopt when none is.
std::optional<SectionReport> selectedReport(const FormInterface& form) {
    const int selected = form.currentItem(page::results);
    if (selected < 0) {
        return std::nullopt;
    }
    std::vector<SectionReport> own;
    const std::span<const SectionReport> found = foundRows(form.readText(page::query), own);
    if (selected >= static_cast<int>(found.size())) {
        return std::nullopt;
    }
    return found[static_cast<std::size_t>(selected)];
}

Figure figureOf(const SectionReport& report) {
    if (report.standardRow == nullptr) {
        return textFigure("旧手册表格", "无截面尺寸");
    }
    return sectionFigure(report.standardRow->family, report.standardRow->dimensions);
}

// Shows the row's details, or empties them when there is none; then the piece's weight.
void showSelected(FormInterface& form, const SectionReport* report) {
    form.showRows(page::properties, report != nullptr ? propertyRows(*report) : RowTable{}, -1);
    form.showFigure(page::drawing, report != nullptr ? figureOf(*report) : Figure{});
    form.writeText(page::model, report != nullptr ? modelText(*report) : std::string());
    form.writeText(page::weight,
                   report != nullptr ? std::string(valueText(*report, "weight_kg_m")) : "");
    recomputeSectionSearch(form);
}

void onQueryChanged(FormInterface& form, const Binding&) {
    showSectionSearch(form);
}

void onResultClicked(FormInterface& form, const Binding&) {
    const std::optional<SectionReport> report = selectedReport(form);
    showSelected(form, report ? &*report : nullptr);
}

void onCopy(FormInterface& form, const Binding&) {
    const std::optional<SectionReport> report = selectedReport(form);
    if (!report) {
        return;
    }
    const RowTable properties = propertyRows(*report);
    form.clipboard().setText(propertiesText(*report, properties));
    showStatus(form, std::string(kPropertiesCopiedBefore) + std::to_string(properties.rowCount()) +
                         std::string(kPropertiesCopiedAfter));
}

std::vector<Binding> bindPage() {
    std::vector<Binding> rows;
    appendSectionPageBindings(rows, kPage, &onResultClicked);
    rows.push_back({page::query, Event::TextChanged, &onQueryChanged});
    rows.push_back({page::query, Event::FocusGained, &evaluateLengthOnFocus<SectionPage>, &kPage});
    rows.push_back(
        {page::properties, Event::FocusGained, &evaluateLengthThenRecompute<SectionPage>, &kPage});
    rows.push_back({page::copyButton, Event::Clicked, &onCopy});
    return rows;
}

} // namespace

const lookup::SectionCatalogue& sectionCatalogue() {
    static const lookup::SectionCatalogue catalogue(shapes::standardTables(), sectionTables());
    return catalogue;
}

std::vector<SectionReport> searchSections(std::string_view query) {
    std::vector<SectionReport> own;
    const std::span<const SectionReport> found = foundRows(query, own);
    return own.empty() ? std::vector(found.begin(), found.end()) : own;
}

RowTable resultRows(std::span<const SectionReport> found) {
    RowTable table;
    // 380 px: the list's width less its frame and vertical scroll bar. 型号 holds the longest
    // current designation (∠160×100×10) whole in the handbook face at 13 px, the figures their
    // widest value (40 px); 尺寸 takes the rest and shows all but about ten sizes whole.
    table.columns = {{"型号", 85},
                     {"尺寸 mm", 111},
                     {"kg/m", 40, Align::Centre},
                     {"m²/m", 40, Align::Centre},
                     {"标准", 104}};
    table.rows.reserve(found.size());
    for (const SectionReport& report : found) {
        table.rows.push_back({std::string(report.designation), report.size,
                              std::string(valueText(report, "weight_kg_m")),
                              std::string(valueText(report, "surface_m2_m")),
                              std::string(standardOf(report))});
    }
    return table;
}

RowTable propertyRows(const SectionReport& report) {
    RowTable table;
    table.columns = {{"性质", 100}, {"数值", 120}, {"单位", 70}, {"来源", 90}};
    for (const lookup::Dimension& dimension : report.dimensions) {
        table.rows.push_back({std::string(dimension.name), shortest(dimension.mm), "mm", "标准"});
    }
    const auto columns = lookup::valueColumns();
    for (const lookup::ReportValue& value : report.values) {
        const Quantity quantity = quantityOf(columns[value.column]);
        const std::string_view source = report.standardRow == nullptr ? kHandbookMark
                                        : value.derived               ? "几何"
                                                                      : "标准";
        table.rows.push_back({std::string(quantity.name), value.text, std::string(quantity.unit),
                              std::string(source)});
    }
    if (report.standardRow != nullptr) {
        const std::string weight = unroundedWeight(report);
        if (!weight.empty()) {
            table.rows.push_back({"面积×0.785", weight, "kg/m", "几何"});
        }
    }
    return table;
}

std::string modelText(const SectionReport& report) {
    if (report.standardRow == nullptr) {
        return std::string(report.designation.empty() ? std::string_view(report.size)
                                                      : report.designation);
    }
    const Family family = report.standardRow->family;
    std::string model = family == Family::HBeam || family == Family::CutT
                            ? std::string(report.standardRow->series) + report.size
                            : std::string(report.designation);
    return model + " (" + std::string(report.standard) + ")";
}

std::string productName(const SectionReport& report) {
    if (report.standardRow != nullptr) {
        return std::string(shapes::familyNames(report.standardRow->family).product);
    }
    if (report.handbookTable == nullptr) {
        return {};
    }
    const PageRef tablePage = pageOf(listViewOf(report.handbookTable->id));
    for (const PieceSource& source : pieceSources()) {
        if (source.page.tabControl == tablePage.tabControl && source.page.page == tablePage.page) {
            return std::string(pageTitle(source.productPage));
        }
    }
    return std::string(pageTitle(tablePage));
}

void showSectionSearch(FormInterface& form) {
    const std::string query = form.readText(page::query);
    std::vector<SectionReport> own;
    const std::span<const SectionReport> found = foundRows(query, own);
    const int first = found.empty() ? -1 : 0;
    if (isBlank(query)) {
        form.showRows(page::results, everyCurrentRowShown(), first);
    } else {
        form.showRows(page::results, resultRows(found), first);
    }
    showSelected(form, found.empty() ? nullptr : &found.front());
    if (found.empty() && !isBlank(query)) {
        // Said where the drawing would be, not on the strip: typing a name passes through
        // texts that name nothing, and the page is where the user looks.
        form.showFigure(page::drawing, textFigure(kNothingFound, query));
    }
}

std::string shownSectionProduct(const FormInterface& form) {
    const std::optional<SectionReport> report = selectedReport(form);
    return report ? productName(*report) : std::string();
}

void recomputeSectionSearch(FormInterface& form) {
    kPage.recompute(form);
}

std::string propertiesText(const SectionReport& report, const RowTable& properties) {
    std::string text = modelText(report) + "\r\n";
    for (const auto& row : properties.rows) {
        for (std::size_t c = 0; c < row.size(); ++c) {
            text += row[c];
            text += c + 1 < row.size() ? "\t" : "\r\n";
        }
    }
    return text;
}

std::span<const Binding> sectionSearchBindings() {
    static const std::vector<Binding> rows = bindPage();
    return rows;
}

} // namespace steel
