#include "quote_page.h"

#include "calc_fields.h"
#include "controls.h"
#include "focus_cycles.h"
#include "quote/quote_layout.h"
#include "quote/quote_texts.h"
#include "quote_book.h"
#include "quote_pieces.h"
#include "quote_pricing.h"

#include <string>
#include <vector>

namespace steel {
namespace {

namespace page = control::quotePage;
using quote::Refusal;

constexpr PageRef kQuoteListTab{control::toolTabs, 2};

// The page's note: the refusal of the user's last action, else what the book says.
void showNote(FormInterface& form, const QuoteBook& book, Refusal refusal) {
    form.writeText(page::note, refusal != Refusal::None ? std::string(quote::refusalText(refusal))
                                                        : book.note());
}

void showTotals(FormInterface& form, const QuoteBook& book) {
    const quote::TotalTexts totals = quote::totalTexts(book.list());
    form.writeText(page::totalKilograms, totals.kilograms);
    form.writeText(page::totalTonnes, totals.tonnes);
    form.writeText(page::totalYuan, totals.yuan);
    form.writeText(page::totalCapitals, totals.capitals);
    form.setLabelText(page::unpriced, totals.unpriced);
    showTax(form, book);
    form.setTabTitle(kQuoteListTab.tabControl, kQuoteListTab.page,
                     quoteListTabTitle(book.list().size()));
}

// The name of the file at the end of a path, either separator.
std::string_view fileNameOf(std::string_view path) {
    const std::size_t slash = path.find_last_of("/\\");
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

// The selected row's count and price in their boxes; empty when no row is selected. A row not
// priced yet shows an empty price box, so that a click into it and the digits typed make the
// price (a shown "0.00" would take them in the middle: 0.4100 for 4100).
void showSelectedRow(FormInterface& form, const QuoteBook& book) {
    const int selected = form.currentItem(page::list);
    const auto& rows = book.list().rows();
    const bool valid = selected >= 0 && std::size_t(selected) < rows.size();
    const quote::Row* row = valid ? &rows[std::size_t(selected)] : nullptr;
    form.writeText(page::count, row != nullptr ? std::to_string(row->count) : "");
    form.writeText(page::price,
                   row != nullptr && row->price != 0 ? quote::yuanText(row->price) : "");
    form.markRefused(page::count, false);
    form.markRefused(page::price, false);
    showRowUnit(form, book, valid ? selected : -1);
}

// A text the list refused is marked in its box; a missing row is no fault of the text.
void markText(FormInterface& form, ControlName box, Refusal refusal) {
    form.markRefused(box, refusal != Refusal::None && refusal != Refusal::NoSuchRow);
}

// After a change the list is saved and shown again; a refused change changes nothing but
// the note.
void afterChange(FormInterface& form, QuoteBook& book, Refusal refusal, int selectedRow) {
    if (refusal == Refusal::None) {
        book.save();
        showQuoteList(form, selectedRow);
    } else {
        showNote(form, book, refusal);
    }
}

// The selected row's count or price as the user types it; writes of other handlers change
// nothing.
template <Refusal (quote::QuoteList::*Set)(std::size_t, std::string_view)>
void editSelectedRow(FormInterface& form, const Binding& row) {
    QuoteBook* book = form.quoteBook();
    if (book == nullptr || !form.hasFocus(row.control)) {
        return;
    }
    const int selected = form.currentItem(page::list);
    const std::string text = form.readText(row.control);
    if (selected < 0 && text.empty()) {
        return; // the box emptied with no row to edit: nothing was typed
    }
    const Refusal refusal =
        selected < 0 ? Refusal::NoSuchRow : (book->list().*Set)(std::size_t(selected), text);
    markText(form, row.control, refusal);
    afterChange(form, *book, refusal, selected);
}

void onRowClicked(FormInterface& form, const Binding&) {
    if (const QuoteBook* book = form.quoteBook()) {
        showSelectedRow(form, *book);
    }
}

// The selected row priced in the unit chosen; a unit it cannot be priced in is refused, and the
// choice shows the row's own unit again.
void onUnitChosen(FormInterface& form, const Binding&) {
    if (QuoteBook* book = form.quoteBook()) {
        const int selected = form.currentItem(page::list);
        const int chosen = form.chosenItem(page::unit);
        const bool known = chosen >= 0 && std::size_t(chosen) < quote::kPriceUnits.size();
        const Refusal refusal = selected < 0 || !known
                                    ? Refusal::NoSuchRow
                                    : book->list().setUnit(std::size_t(selected),
                                                           quote::kPriceUnits[std::size_t(chosen)]);
        afterChange(form, *book, refusal, selected);
        if (refusal != Refusal::None) {
            showRowUnit(form, *book, selected);
        }
    }
}

void onTaxBasisChosen(FormInterface& form, const Binding&) {
    if (QuoteBook* book = form.quoteBook()) {
        book->list().setTaxBasis(taxBasisOfItem(form.chosenItem(page::taxBasis)));
        afterChange(form, *book, Refusal::None, form.currentItem(page::list));
    }
}

// The rate as the user types it; writes of other handlers change nothing.
void onTaxRateTyped(FormInterface& form, const Binding& row) {
    QuoteBook* book = form.quoteBook();
    if (book == nullptr || !form.hasFocus(row.control)) {
        return;
    }
    const Refusal refusal = book->list().setTaxRate(form.readText(row.control));
    markText(form, row.control, refusal);
    afterChange(form, *book, refusal, form.currentItem(page::list));
}

void onApplyToAll(FormInterface& form, const Binding&) {
    if (QuoteBook* book = form.quoteBook()) {
        const Refusal refusal = book->list().setPriceForAll(form.readText(page::priceForAll));
        markText(form, page::priceForAll, refusal);
        afterChange(form, *book, refusal, form.currentItem(page::list));
        if (refusal == Refusal::None) {
            showSelectedRow(form, *book);
            const auto& rows = book->list().rows();
            if (!rows.empty()) {
                showStatus(form, kPricedNote(rows.size()) + quote::yuanText(rows.front().price) +
                                     " " + unitsOfRows(book->list()));
            }
        } else {
            showStatus(form, quote::refusalText(refusal));
        }
    }
}

void onDelete(FormInterface& form, const Binding&) {
    if (QuoteBook* book = form.quoteBook()) {
        const int selected = form.currentItem(page::list);
        const Refusal refusal =
            selected < 0 ? Refusal::NoSuchRow : book->list().remove(std::size_t(selected));
        afterChange(form, *book, refusal, -1);
        showSelectedRow(form, *book);
    }
}

void onClear(FormInterface& form, const Binding&) {
    if (QuoteBook* book = form.quoteBook()) {
        book->list().clear();
        afterChange(form, *book, Refusal::None, -1);
        showSelectedRow(form, *book);
    }
}

void onUndo(FormInterface& form, const Binding&) {
    if (QuoteBook* book = form.quoteBook()) {
        afterChange(form, *book, book->list().undo(), -1);
        showSelectedRow(form, *book);
    }
}

void onCopy(FormInterface& form, const Binding&) {
    if (const QuoteBook* book = form.quoteBook()) {
        form.clipboard().setText(quote::listAsTsv(book->list()));
        showStatus(form, kCopiedNote(book->list().size()));
    }
}

void onExport(FormInterface& form, const Binding&) {
    if (const QuoteBook* book = form.quoteBook()) {
        const Exported exported =
            form.exportFile(exportFileName(form.today()), quote::listAsCsv(book->list()));
        const bool failed = exported.outcome == Exported::Outcome::Failed;
        form.writeText(page::note, failed ? std::string(kExportFailed) : book->note());
        if (failed) {
            showStatus(form, kExportFailed);
        } else if (exported.outcome == Exported::Outcome::Written) {
            showStatus(form, kExportedNote(book->list().size()).append(fileNameOf(exported.path)));
        }
    }
}

std::vector<Binding> bindPage() {
    std::vector<Binding> rows;
    for (const ControlName input : page::inputs) {
        rows.push_back({input, Event::FocusGained, &selectOnFocus});
    }
    rows.push_back(
        {page::count, Event::TextChanged, &editSelectedRow<&quote::QuoteList::setCount>});
    rows.push_back(
        {page::price, Event::TextChanged, &editSelectedRow<&quote::QuoteList::setPrice>});
    rows.push_back({page::list, Event::RowClicked, &onRowClicked});
    rows.push_back({page::unit, Event::Chosen, &onUnitChosen});
    rows.push_back({page::taxBasis, Event::Chosen, &onTaxBasisChosen});
    rows.push_back({page::taxRate, Event::TextChanged, &onTaxRateTyped});
    rows.push_back({page::applyToAllButton, Event::Clicked, &onApplyToAll});
    rows.push_back({page::deleteButton, Event::Clicked, &onDelete});
    rows.push_back({page::clearButton, Event::Clicked, &onClear});
    rows.push_back({page::undoButton, Event::Clicked, &onUndo});
    rows.push_back({page::copyButton, Event::Clicked, &onCopy});
    rows.push_back({page::exportButton, Event::Clicked, &onExport});
    rows.push_back({page::printButton, Event::Clicked,
                    [](FormInterface& form, const Binding&) { form.printQuoteList(); }});
    rows.push_back({control::addToQuote, Event::Clicked,
                    [](FormInterface& form, const Binding&) { addShownPiece(form); }});
    return rows;
}

} // namespace

std::string RowsNote::operator()(std::size_t rows) const {
    return std::string(before).append(std::to_string(rows)).append(after);
}

std::string quoteListTabTitle(std::size_t rows) {
    const std::string title(pageTitle(kQuoteListTab));
    return rows == 0 ? title : title + " (" + std::to_string(rows) + ")";
}

std::string exportFileName(std::chrono::year_month_day day) {
    return std::string(quote::kQuoteTitle) + "-" + quote::dateText(day) + ".csv";
}

void addShownPiece(FormInterface& form) {
    QuoteBook* book = form.quoteBook();
    const PieceSource* source = shownPieceSource(form);
    // What the strip and the button's tip say: what was added, or why nothing was.
    const auto say = [&form](const std::string& text) {
        form.showTip(control::addToQuote, text);
        showStatus(form, text);
    };
    if (book == nullptr || source == nullptr) {
        say(std::string(kNotAddedPrefix).append(kNoPieceHere));
        return;
    }
    settlePendingExpression(form, *source);
    const quote::Piece piece = shownPiece(form, *source);
    const Refusal refusal = book->list().add(piece);
    if (refusal != Refusal::None) {
        say(std::string(kNotAddedPrefix).append(quote::refusalText(refusal)));
        return;
    }
    afterChange(form, *book, refusal, -1);
    const quote::Row& added = book->list().rows().back();
    say(std::string(kAddedPrefix) + quote::cellText(added, 0) + " " + added.size + "，" +
        quote::kilogramsText(added.weight) + "kg");
}

void updateAddButton(FormInterface& form) {
    form.setEnabled(control::addToQuote, shownPieceSource(form) != nullptr);
}

void showQuoteList(FormInterface& form, int selectedRow) {
    if (const QuoteBook* book = form.quoteBook()) {
        form.quoteRowsChanged(page::list, selectedRow);
        showRowUnit(form, *book, selectedRow);
        showTotals(form, *book);
        form.setEnabled(page::undoButton, book->list().canUndo());
        showNote(form, *book, Refusal::None);
    }
}

void showQuotePage(FormInterface& form) {
    showQuoteList(form);
    if (const QuoteBook* book = form.quoteBook()) {
        showTaxRate(form, *book);
    }
}

std::span<const Binding> quoteBindings() {
    static const std::vector<Binding> rows = bindPage();
    return rows;
}

} // namespace steel
