#include "quote_pricing.h"

#include "controls.h"
#include "quote/quote_texts.h"
#include "quote_book.h"

#include <algorithm>
#include <vector>

namespace steel {
namespace {

namespace page = control::quotePage;

std::array<std::string, kTaxBasisItems.size()> taxItems() {
    std::array<std::string, kTaxBasisItems.size()> items;
    std::ranges::copy(kTaxBasisItems, items.begin());
    return items;
}

} // namespace

const std::array<std::string, quote::kPriceUnits.size()>& unitItems() {
    static const auto items = [] {
        std::array<std::string, quote::kPriceUnits.size()> texts;
        std::ranges::transform(quote::kPriceUnits, texts.begin(), [](quote::PriceUnit unit) {
            return std::string(quote::unitText(unit));
        });
        return texts;
    }();
    return items;
}

quote::TaxBasis taxBasisOfItem(int item) {
    using enum quote::TaxBasis;
    constexpr std::array kBases{None, PricesIncludeTax, PricesExcludeTax};
    return item >= 0 && std::size_t(item) < kBases.size() ? kBases[std::size_t(item)] : None;
}

std::string priceCaption(quote::PriceUnit unit) {
    return std::string("单价(").append(quote::unitText(unit)).append("):");
}

void showRowUnit(FormInterface& form, const QuoteBook& book, int selectedRow) {
    const auto& rows = book.list().rows();
    const bool valid = selectedRow >= 0 && std::size_t(selectedRow) < rows.size();
    const quote::PriceUnit unit =
        valid ? rows[std::size_t(selectedRow)].unit : quote::PriceUnit::PerTonne;
    const auto at = std::ranges::find(quote::kPriceUnits, unit) - quote::kPriceUnits.begin();
    form.showChoices(page::unit, unitItems(), valid ? int(at) : -1);
    form.setLabelText(page::priceLabel, priceCaption(unit));
}

void showTax(FormInterface& form, const QuoteBook& book) {
    static const auto items = taxItems();
    form.showChoices(page::taxBasis, items, int(book.list().tax().basis));
    const quote::TotalTexts totals = quote::totalTexts(book.list());
    form.writeText(page::totalWithoutTax, totals.withoutTax);
    form.writeText(page::totalTax, totals.tax);
    form.writeText(page::totalWithTax, totals.withTax);
}

void showTaxRate(FormInterface& form, const QuoteBook& book) {
    if (!form.hasFocus(page::taxRate)) {
        form.writeText(page::taxRate, quote::taxRateNumber(book.list().tax().rate));
        form.markRefused(page::taxRate, false);
    }
}

std::string unitsOfRows(const quote::QuoteList& list) {
    std::vector<quote::PriceUnit> units;
    for (const quote::Row& row : list.rows()) {
        if (std::ranges::find(units, row.unit) == units.end()) {
            units.push_back(row.unit);
            if (units.size() == quote::kPriceUnits.size()) {
                break;
            }
        }
    }
    std::string text;
    for (const quote::PriceUnit unit : units) {
        text.append(text.empty() ? "" : "、").append(quote::unitText(unit));
    }
    return text;
}

} // namespace steel
