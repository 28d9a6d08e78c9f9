// One set of handlers serves every section page; the page table below tells each page's
// controls, and the bindings are generated from it.
#include "section_pages.h"

#include "bindings.h"
#include "calc_fields.h"
#include "number/expression.h"
#include "number/number_text.h"

#include <array>
#include <cstddef>
#include <utility>

namespace steel {
namespace {

constexpr std::array<SectionPage, 8> kPages{{
    // table           weight      total       model       length     weight col, designation col
    {"超级列表框1", "编辑框62", "编辑框64", "编辑框65", "编辑框63", 2, 0},  // I-beam
    {"超级列表框2", "编辑框66", "编辑框67", "编辑框68", "编辑框69", 1, 0},  // equal angle
    {"超级列表框3", "编辑框73", "编辑框71", "编辑框72", "编辑框70", 1, 0},  // unequal angle
    {"超级列表框4", "编辑框74", "编辑框75", "编辑框76", "编辑框77", 2, 0},  // channel
    {"超级列表框6", "编辑框82", "编辑框83", "编辑框84", "编辑框85", 1, 0},  // rail
    {"超级列表框7", "编辑框78", "编辑框79", "编辑框80", "编辑框81", 3, 0},  // welded pipe
    {"超级列表框8", "编辑框97", "编辑框98", "编辑框99", "编辑框100", 1, 0}, // C-section
    {"超级列表框5", "编辑框86", "编辑框87", "编辑框88", "编辑框89", 2, 1},  // H-beam look-up
}};

// The order matters: the copied cells raise text-changed on fields that do not hold the focus
// (the table does), so those handlers stop at their guards; the total is computed from the
// length as it stands, and only then is the length evaluated.
void rowClicked(FormInterface& form, const SectionPage& page) {
    form.writeText(page.weight,
                   form.itemText(page.table, form.currentItem(page.table), page.weightColumn));
    form.writeText(page.model,
                   form.itemText(page.table, form.currentItem(page.table), page.designationColumn));
    recomputeTotal(form, page);
    evaluateInPlace(form, page.length);
}

void tableFocusGained(FormInterface& form, const SectionPage& page) {
    evaluateInPlace(form, page.length);
    recomputeTotal(form, page);
}

// The evaluation writes the focused length field, whose own text-changed handler recomputes
// once; the second recompute gives the same texts.
void lengthFocusGained(FormInterface& form, const SectionPage& page) {
    evaluateInPlace(form, page.length);
    selectWholeText(form, page.length);
    if (form.hasFocus(page.length)) {
        recomputeTotal(form, page);
    }
}

// Focus guards: writes made by another handler into an unfocused field recompute nothing.
void lengthChanged(FormInterface& form, const SectionPage& page) {
    if (form.hasFocus(page.length)) {
        recomputeTotal(form, page);
    }
}

void weightChanged(FormInterface& form, const SectionPage& page) {
    if (form.hasFocus(page.weight)) {
        recomputeTotal(form, page);
    }
}

using PageHandler = void (*)(FormInterface&, const SectionPage&);

template <std::size_t Page, PageHandler Run> void handlerOf(FormInterface& form) {
    Run(form, kPages[Page]);
}

template <std::size_t Page> constexpr std::array<Binding, 5> bindingsOfPage() {
    constexpr const SectionPage& page = kPages[Page];
    return {{
        {page.table, Event::RowClicked, &handlerOf<Page, rowClicked>},
        {page.table, Event::FocusGained, &handlerOf<Page, tableFocusGained>},
        {page.length, Event::FocusGained, &handlerOf<Page, lengthFocusGained>},
        {page.length, Event::TextChanged, &handlerOf<Page, lengthChanged>},
        {page.weight, Event::TextChanged, &handlerOf<Page, weightChanged>},
    }};
}

template <std::size_t... Page> constexpr auto bindingsOfPages(std::index_sequence<Page...>) {
    std::array<Binding, 5 * sizeof...(Page)> rows{};
    std::size_t next = 0;
    for (const auto& pageRows : {bindingsOfPage<Page>()...}) {
        for (const Binding& row : pageRows) {
            rows[next++] = row;
        }
    }
    return rows;
}

constexpr auto kBindings = bindingsOfPages(std::make_index_sequence<kPages.size()>{});

} // namespace

std::span<const SectionPage> sectionPages() {
    return kPages;
}

void recomputeTotal(FormInterface& form, const SectionPage& page) {
    writeNumber(form, page.total, numberIn(form, page.weight) * numberIn(form, page.length), 2);
}

std::span<const Binding> sectionBindings() {
    return kBindings;
}

} // namespace steel
