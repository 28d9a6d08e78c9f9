// The headless form driven by a byte stream decoded into a user's actions: typing (Chinese
// and full-width text included), pasting, clicks on fields, rows, the empty part of a table
// and tabs, Tab, Shift+Tab, Enter, arrow keys, the copy button, 加入清单 by its key and the
// quote list's buttons. After every action each
// output field must hold a well-formed result of its page, and handlers must not nest
// beyond a fixed bound.
#include "pages/controls.h"
#include "pages/form_definition.h"
#include "tests/support/headless_form.h"
#include "tests/support/output_rules.h"
#include "tests/support/steps.h"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

using steel::ControlName;
using steel::testing::Step;

void checkOutputs(const steel::HeadlessForm& form) {
    for (const steel::ControlDef& control : steel::controlDefinitions()) {
        if (control.role == steel::Role::Output &&
            !steel::rules::malformedOutput(control, form.readText(control.name)).empty()) {
            std::abort();
        }
    }
    if (form.deepestNesting() > 8) {
        std::abort(); // no page handler chain runs deeper than a few levels
    }
}

constexpr std::string_view kKeys[] = {"0",  "1",  "2",  "3", "5",    "9",     ".",   "*",    "/",
                                      "+",  "-",  "(",  ")", "e",    " ",     "x",   "１",   "．",
                                      "＊", "　", "钢", "×", "\xff", "1e400", "3*6", "1e308"};

namespace quotePage = steel::control::quotePage;
constexpr std::array<std::string_view, 7> kQuoteButtons = {
    quotePage::applyToAllButton, quotePage::deleteButton, quotePage::clearButton,
    quotePage::undoButton,       quotePage::copyButton,   quotePage::exportButton,
    quotePage::printButton};

struct Driver {
    Driver(const std::uint8_t* bytes, std::size_t count) : data(bytes), size(count) {}

    const std::uint8_t* data;
    std::size_t size;
    std::size_t at = 0;
    std::vector<std::string_view> editBoxes;
    std::vector<std::string_view> tables;
    std::vector<std::string_view> tabControls;

    int next() { return at < size ? data[at++] : 0; }

    template <typename List> std::string_view pick(const List& list) {
        return list.empty() ? std::string_view{} : list[std::size_t(next()) % list.size()];
    }

    std::string someText() {
        std::string text;
        const int keys = 1 + next() % 8;
        for (int i = 0; i < keys; ++i) {
            text += std::string(kKeys[std::size_t(next()) % std::size(kKeys)]);
        }
        return text;
    }

    // The next user action the bytes describe, in the steps the tests speak.
    Step nextStep() {
        switch (next() % 14) {
        case 0:
            return {Step::Type, {}, 0, someText()};
        case 1:
            return {Step::Paste, {}, 0, someText()};
        case 2:
            return {Step::Backspace};
        case 3:
            return {Step::Field, pick(editBoxes)};
        case 4:
            return {Step::Row, pick(tables), next() % 100 - 2};
        case 5:
            return {Step::Arrow, pick(tables), next() % 2 == 0 ? 1 : -1};
        case 6:
            return {Step::Tab, pick(tabControls), next() % 15};
        case 7:
            return steel::testing::press(steel::testing::kTab);
        case 8:
            return steel::testing::press(steel::testing::kShiftTab);
        case 9:
            return steel::testing::press(steel::testing::kEnter);
        case 10:
            return steel::testing::clickButton(steel::testing::kCopyButton);
        case 11:
            return steel::testing::pressAddKey();
        case 12:
            return steel::testing::clickButton(pick(kQuoteButtons));
        default:
            return {Step::Paste, {}, 0, std::string(std::size_t(next()) * 64, '9')};
        }
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Driver driver(data, size);
    for (const steel::ControlDef& control : steel::controlDefinitions()) {
        if (control.kind == steel::ControlKind::EditBox) {
            driver.editBoxes.push_back(control.name);
        } else if (control.kind == steel::ControlKind::ListView) {
            driver.tables.push_back(control.name);
        } else if (control.kind == steel::ControlKind::TabControl) {
            driver.tabControls.push_back(control.name);
        }
    }
    steel::HeadlessForm form;
    form.show();
    checkOutputs(form);
    while (driver.at < size) {
        steel::testing::play(form, driver.nextStep());
        checkOutputs(form);
    }
    return 0;
}
