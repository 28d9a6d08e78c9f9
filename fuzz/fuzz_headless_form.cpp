// The headless form driven by a byte stream decoded into a user's actions: typing (Chinese
// and full-width text included), pasting, clicks on fields, rows, the empty part of a table
// and tabs, Tab, Shift+Tab, Enter, arrow keys and the copy button. After every action each
// output field must hold a well-formed result of its page, and handlers must not nest
// beyond a fixed bound.
#include "number/number_text.h"
#include "pages/form_definition.h"
#include "pages/headless_form.h"
#include "sections/section_tables.h"
#include "tests/support/output_rules.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

using steel::ControlName;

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

constexpr std::string_view kKeys[] = {
    "0", "1", "2", "3", "5", "9", ".", "*", "/", "+", "-", "(", ")", "e", " ", "x",
    "１", "．", "＊", "　", "钢", "×", "\xff", "1e400", "3*6", "1e308"};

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

    void act(steel::HeadlessForm& form) {
        switch (next() % 12) {
        case 0: form.typeText(someText()); break;
        case 1: form.paste(someText()); break;
        case 2: form.pressBackspace(); break;
        case 3: form.clickField(pick(editBoxes)); break;
        case 4: form.clickRow(pick(tables), next() % 100 - 2); break;
        case 5: form.pressArrow(pick(tables), next() % 2 == 0 ? 1 : -1); break;
        case 6: form.clickTab(pick(tabControls), next() % 15); break;
        case 7: form.pressTab(); break;
        case 8: form.pressShiftTab(); break;
        case 9: form.pressEnter(); break;
        case 10: form.clickControl("按钮_复制"); break;
        default: form.paste(std::string(std::size_t(next()) * 64, '9')); break;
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
        driver.act(form);
        checkOutputs(form);
    }
    return 0;
}
