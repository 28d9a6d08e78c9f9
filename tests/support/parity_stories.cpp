#include "tests/support/parity_stories.h"

#include <string>

namespace steel::testing {

namespace {

// A long paste of what a clipboard may hold: digits, operators, brackets, Chinese text.
std::string longPaste() {
    std::string text;
    while (text.size() < 64 * 1024) {
        text += "(1+2)*３.5/７钢×";
    }
    return text;
}

} // namespace

// clang-format off
const std::vector<Story>& parityStories() {
    static const std::vector<Story> all{
        // 中厚板
        {"start-up shows the plate results", {
            expect("编辑框5", "78.500"), expect("编辑框6", "26.400"), expect("编辑框7", "2.072")}},
        {"plate: typing over the selected thickness, then along the focus cycle", {
            type("20"), expect("编辑框5", "157.000"), press(kTab), type("1.5"), press(kEnter),
            type("6"), press(kTab), type("3"), press(kEnter), type("12"), press(kShiftTab),
            press(kShiftTab), type("8"), press(kShiftTab), press(kShiftTab), press(kShiftTab),
            type("4")}},
        {"plate: clicked fields append, Backspace deletes, a paste is one change", {
            clickField("编辑框3"), type("5"), backspace(), backspace(), paste("7.5"),
            clickField("编辑框4"), type("0"), clickField("编辑框2"), backspace(), paste("3")}},
        {"plate: an empty clipboard pastes nothing over the selected width", {
            press(kTab), paste(""), expect("编辑框4", "2.2"), type("3"), paste("")}},
        {"plate: an output takes no keys; Tab and Shift+Tab enter the cycle from its ends", {
            clickField("编辑框6"), type("9"), press(kTab), type("30"), clickField("编辑框7"),
            press(kShiftTab), type("2"), clickField("编辑框5"), press(kEnter)}},
        {"plate: full-width digits and Chinese text typed", {
            clickField("编辑框1"), backspace(), backspace(), type("１２"), press(kTab),
            type("两米"), press(kTab), type("１０.５")}},
        // 花纹钢板
        {"chequer plate: rows, the area, the empty part, arrows", {
            clickTab("选择夹4", 1), type("2*3"), clickRow("超级列表框9", 3), press(kTab),
            type("5"), clickRow("超级列表框9", 10), clickRow("超级列表框9", 99),
            clickRow("超级列表框9", 0), arrow("超级列表框9", 2), press(kEnter), type("1.5"),
            press(kEnter), press(kShiftTab), clickTab("选择夹4", 0), clickTab("选择夹4", 1)}},
        // 工字钢
        {"I-beam: row 0, 3*6 typed, then the table clicked", {
            clickTab("选择夹1", 1), clickRow("超级列表框1", 0), expect("编辑框62", "11.261"),
            clickField("编辑框63"), type("3*6"), expect("编辑框63", "3*6"),
            clickRow("超级列表框1", 0), expect("编辑框63", "18"), expect("编辑框64", "202.70")}},
        {"I-beam: abc emptied, a blank row, the same row twice, arrows, the empty part", {
            clickTab("选择夹1", 1), clickRow("超级列表框1", 6), clickField("编辑框63"),
            type("abc"), clickRow("超级列表框1", 6), clickField("编辑框63"), type("2"),
            clickRow("超级列表框1", 45), clickRow("超级列表框1", 6), clickRow("超级列表框1", 6),
            arrow("超级列表框1", 3), arrow("超级列表框1", -1), clickRow("超级列表框1", 1000),
            clickField("编辑框63"), type("5")}},
        {"I-beam: 3*6 evaluated when the page is entered again", {
            clickTab("选择夹1", 1), clickRow("超级列表框1", 0), clickField("编辑框63"),
            type("3*6"), clickTab("选择夹1", 3), clickTab("选择夹1", 1),
            expect("编辑框63", "18"), type("7")}},
        // 角钢
        {"angles: each page keeps its texts", {
            clickTab("选择夹1", 2), clickRow("超级列表框2", 0), clickField("编辑框69"),
            type("10"), clickTab("选择夹2", 1), clickRow("超级列表框3", 9),
            clickRow("超级列表框3", 10), clickField("编辑框70"), type("2"),
            clickTab("选择夹2", 0), expect("编辑框69", "10"), clickRow("超级列表框2", 81),
            press(kTab), type("3")}},
        // 槽钢
        {"channel: the typical road, 2*6 left in the length field", {
            clickTab("选择夹1", 3), type("2*6"), clickTab("选择夹1", 1), clickTab("选择夹1", 3),
            expect("编辑框77", "12"), clickRow("超级列表框4", 3), expect("编辑框74", "10.007"),
            expect("编辑框75", "120.08"), clickField("编辑框77"), type("5"),
            clickRow("超级列表框4", 41)}},
        // H型钢
        {"H-beam look-up copies the size", {
            clickTab("选择夹1", 4), clickRow("超级列表框5", 0), clickField("编辑框89"), type("6"),
            clickRow("超级列表框5", 5), clickRow("超级列表框5", 64), press(kEnter), type("2*2")}},
        {"H-beam calculation: 3*6 typed and a tab clicked stays in place", {
            clickTab("选择夹1", 4), clickTab("选择夹3", 1), type("200"), press(kTab),
            type("200"), press(kTab), type("8"), press(kTab), type("12"), press(kTab),
            type("3*6"), clickTab("选择夹1", 3), expect("编辑框95", "3*6"),
            clickTab("选择夹1", 4), expect("编辑框95", "3*6"), clickTab("选择夹3", 1),
            press(kShiftTab), type("1")}},
        // 矩形管, 圆管
        {"rectangular tube along its cycle", {
            clickTab("选择夹1", 5), type("100"), press(kTab), type("50"), press(kTab), type("4"),
            press(kTab), type("6"), press(kShiftTab), type("5"), press(kEnter), press(kEnter),
            type("120")}},
        {"round pipe with a length expression", {
            clickTab("选择夹1", 6), type("89"), press(kTab), type("4.5"), press(kTab),
            type("2*3"), press(kEnter), press(kShiftTab), clickField("编辑框56"), type("+1")}},
        {"round pipe: an output clicked, then the keys", {
            clickTab("选择夹1", 6), type("60"), clickField("编辑框53"), press(kTab), type("5"),
            clickField("编辑框52"), press(kShiftTab), paste("(1+2)*2"), press(kEnter)}},
        {"rectangular tube: clicked fields, pastes and text", {
            clickTab("选择夹1", 5), clickField("编辑框44"), type("3"), paste("2*2"),
            clickField("编辑框45"), type("abc"), press(kEnter), type("80"), press(kTab),
            type("40")}},
        // 焊接钢管
        {"welded pipe weighs from column 3", {
            clickTab("选择夹1", 7), clickRow("超级列表框7", 0), clickField("编辑框81"),
            type("6"), clickRow("超级列表框7", 2), expect("编辑框78", "0.82"),
            clickRow("超级列表框7", 14), press(kTab), type("1")}},
        {"welded pipe: arrows, then the length entered from the table", {
            clickTab("选择夹1", 7), clickRow("超级列表框7", 5), arrow("超级列表框7", 2),
            press(kTab), type("3*3"), press(kShiftTab), press(kTab), type("1")}},
        // 圆钢, 扁钢
        {"round bar: the displayed per-metre weight makes the total", {
            clickTab("选择夹1", 8), type("12"), press(kTab), type("6"),
            expect("编辑框50", "0.888"), expect("编辑框51", "5.33"), press(kEnter), type("20")}},
        {"flat bar along its cycle", {
            clickTab("选择夹1", 9), type("50"), press(kTab), type("5"), press(kTab), type("6"),
            press(kEnter), type("40"), clickField("编辑框57"), backspace()}},
        {"round bar: a length expression evaluated by the diameter's focus", {
            clickTab("选择夹1", 8), press(kTab), type("2*3"), press(kEnter), type("10"),
            press(kTab)}},
        {"flat bar: full-width pastes and a fraction", {
            clickTab("选择夹1", 9), paste("１０"), press(kTab), paste("5"), press(kTab),
            type("1/4"), press(kTab)}},
        // 钢轨, C型钢
        {"rail: 工字钢 goes straight to its length, 钢轨 passes through the plate", {
            clickTab("选择夹1", 1), write("编辑框1", "20"), clickTab("选择夹1", 1),
            clickTab("选择夹1", 10), clickRow("超级列表框6", 0), clickField("编辑框85"),
            type("2*6"), clickTab("选择夹1", 1), expect("编辑框85", "2*6"),
            clickTab("选择夹1", 10), expect("编辑框85", "12"), expect("编辑框5", "157.000")}},
        {"C-section: duplicate designations, the current tab clicked again", {
            clickTab("选择夹1", 11), clickRow("超级列表框8", 4), clickRow("超级列表框8", 6),
            clickField("编辑框100"), type("6"), clickRow("超级列表框8", 55),
            clickTab("选择夹1", 11), type("2")}},
        {"rail and C-section: rows far down, Enter between table and length", {
            clickTab("选择夹1", 10), clickRow("超级列表框6", 23), clickRow("超级列表框6", 12),
            press(kEnter), type("0.5"), press(kEnter), clickTab("选择夹1", 11),
            clickRow("超级列表框8", 5), clickRow("超级列表框8", 7), clickRow("超级列表框8", 1000),
            press(kTab), type("3")}},
        {"I-beam: a full-width expression typed as an input method delivers it", {
            clickTab("选择夹1", 1), type("３＊６"), clickRow("超级列表框1", 0),
            expect("编辑框63", "18")}},
        // 辅助功能
        {"weighing difference", {
            clickTab("选择夹1", 12), type("100"), press(kTab), type("99"), press(kEnter),
            type("50"), press(kShiftTab), type("49.9")}},
        {"amount in capitals, copied", {
            clickTab("选择夹1", 12), clickTab("选择夹5", 1), type("1234.5"),
            clickButton("按钮_复制"), clickField("编辑框42"), press(kTab), type("6"),
            clickField("编辑框41"), paste("１２"), clickButton("按钮_复制"), press(kEnter),
            press(kEnter), type("7")}},
        {"weighing difference: text, a negative weight, an output clicked", {
            clickTab("选择夹1", 12), type("abc"), press(kTab), type("-5"),
            clickField("编辑框37"), press(kTab), type("1")}},
        {"amount in capitals: large, negative and many decimals", {
            clickTab("选择夹1", 12), clickTab("选择夹5", 1), type("100000000000"), backspace(),
            clickButton("按钮_复制"), clickField("编辑框41"), backspace(), backspace(),
            type("-3.456"), clickButton("按钮_复制")}},
        // 关于 and tab navigation
        {"关于 leaves the focus in the hidden thickness field", {
            clickTab("选择夹1", 1), clickTab("选择夹1", 13), type("20"),
            expect("编辑框1", "20"), expect("编辑框5", "157.000"), press(kTab), type("3")}},
        {"关于 straight after start-up: the thickness keeps its selection and focus", {
            clickTab("选择夹1", 13), type("5"), expect("编辑框1", "5"), clickTab("选择夹1", 0),
            type("6"), clickTab("选择夹1", 13), clickTab("选择夹1", 13), type("7")}},
        {"角钢, H型钢, 辅助功能 always land in their first pages' fields", {
            clickTab("选择夹1", 2), clickTab("选择夹2", 1), clickTab("选择夹1", 0),
            clickTab("选择夹1", 2), type("1"), clickTab("选择夹2", 1), clickTab("选择夹2", 0),
            clickTab("选择夹1", 4), clickTab("选择夹3", 1), clickTab("选择夹1", 0),
            clickTab("选择夹1", 4), type("2"), clickTab("选择夹1", 12), clickTab("选择夹5", 1),
            clickTab("选择夹1", 12), type("3"), clickTab("选择夹5", 0)}},
        {"板材 lands in the thickness also when 花纹钢板 is shown", {
            clickTab("选择夹4", 1), clickTab("选择夹1", 1), clickTab("选择夹1", 0), type("9"),
            clickTab("选择夹4", 0), clickTab("选择夹4", 0)}},
        {"every top-level page in turn", {
            clickTab("选择夹1", 1), clickTab("选择夹1", 2), clickTab("选择夹1", 3),
            clickTab("选择夹1", 4), clickTab("选择夹1", 5), clickTab("选择夹1", 6),
            clickTab("选择夹1", 7), clickTab("选择夹1", 8), clickTab("选择夹1", 9),
            clickTab("选择夹1", 10), clickTab("选择夹1", 11), clickTab("选择夹1", 12),
            clickTab("选择夹1", 13), clickTab("选择夹1", 0)}},
        {"Ctrl+Tab and its kin change the page of the tab control holding the focus", {
            press(kCtrlTab), type("2*3"), press(kCtrlTab), type("8"), press(kCtrlShiftTab),
            press(kCtrlPageUp), clickTab("选择夹1", 1), press(kCtrlPageDown), press(kCtrlTab),
            type("6"), press(kCtrlPageUp), clickTab("选择夹1", 12), press(kCtrlTab),
            clickTab("选择夹1", 13), press(kCtrlTab), press(kCtrlPageDown), press(kCtrlShiftTab),
            type("7")}},
        // Whatever the clipboard holds
        {"a long paste of garbage into a length field, then the table", {
            clickTab("选择夹1", 1), paste(longPaste()), clickRow("超级列表框1", 2),
            clickField("编辑框63"), paste("（３＋３）＊２"), clickRow("超级列表框1", 2),
            expect("编辑框63", "12")}},
    };
    return all;
}
// clang-format on

// clang-format off
const std::vector<Story>& quoteStories() {
    static const std::vector<Story> all{
        // 加入清单 and the quote list
        {"加入清单 on the plate by click and by key, then the list's boxes and buttons", {
            clickButton("按钮1"), press(kTab), press(kTab), press(kTab), type("2"),
            pressAddKey(), clickTab("选择夹1", 12), clickTab("选择夹5", 2),
            expectCell("超级列表框10", 1, 3, "2"), clickRow("超级列表框10", 0), press(kTab),
            type("3"), press(kTab), type("4000"), press(kTab), type("3850"),
            clickButton("按钮8"), clickButton("按钮5"), clickRow("超级列表框10", 1),
            clickButton("按钮2"), clickButton("按钮4"), clickButton("按钮3"),
            clickButton("按钮4"), expectCell("超级列表框10", 0, 5, "3850.00"),
            clickRow("超级列表框10", 5), clickButton("按钮2"), clickButton("按钮6"),
            clickButton("按钮7")}},
        {"加入清单 refuses a weight of zero and is disabled on 辅助功能 and 关于", {
            clickTab("选择夹1", 8), pressAddKey(), clickButton("按钮1"), type("20"),
            press(kTab), type("6"), pressAddKey(), clickTab("选择夹1", 12), pressAddKey(),
            clickButton("按钮1"), clickTab("选择夹5", 2), expectCell("超级列表框10", 0, 1, "Φ20"),
            expectCell("超级列表框10", 1, 1, ""), clickTab("选择夹1", 13), pressAddKey()}},
        {"加入清单 from the I-beam table with a length expression and the H-beam by size", {
            clickTab("选择夹1", 1), clickRow("超级列表框1", 3), clickField("编辑框63"),
            type("2*6"), clickButton("按钮1"), clickTab("选择夹1", 4), clickTab("选择夹3", 1),
            type("200"), press(kTab), type("100"), press(kTab), type("5.5"), press(kTab),
            type("8"), press(kTab), type("12"), pressAddKey(), clickTab("选择夹1", 12),
            clickTab("选择夹5", 2), expectCell("超级列表框10", 0, 2, "12"),
            clickRow("超级列表框10", 1), press(kTab), type("x"), press(kShiftTab)}},
        {"the quote list's empty part, an arrow key, then delete", {
            clickButton("按钮1"), clickTab("选择夹1", 12), clickTab("选择夹5", 2),
            clickRow("超级列表框10", 0), clickRow("超级列表框10", 94), type("0E）"),
            arrow("超级列表框10", -1), clickButton("按钮2")}},
        // 材质
        {"材质: 304 and 316 weigh the plate at once and a dimension page, not a table's", {
            choose("组合框1", 1), expect("编辑框5", "79.300"), expect("编辑框7", "2.094"),
            arrow("组合框1", 1), expect("编辑框5", "79.800"), clickTab("选择夹1", 8),
            type("20"), press(kTab), type("6"), expect("编辑框50", "2.508"),
            clickTab("选择夹1", 1), clickRow("超级列表框1", 0), expect("编辑框62", "11.261"),
            choose("组合框1", 0), clickTab("选择夹1", 8), expect("编辑框50", "2.468"),
            pressAddKey()}},
        {"报价清单: a row priced per metre, tax in the prices, at 9 %, added to them, per tonne again", {
            clickButton("按钮1"), clickTab("选择夹1", 12), clickTab("选择夹5", 2),
            clickRow("超级列表框10", 0), press(kTab), press(kTab), type("4000"),
            choose("组合框2", 2), expectCell("超级列表框10", 0, 5, "4000.00/米"),
            expect("编辑框106", "48000.00"), choose("组合框3", 1), expect("编辑框121", "42477.88"),
            expect("编辑框122", "5522.12"), clickField("编辑框120"), backspace(), backspace(),
            type("9"), expect("编辑框122", "3963.30"), choose("组合框3", 2),
            expect("编辑框123", "52320.00"), clickRow("超级列表框10", 0), choose("组合框2", 0),
            expectCell("超级列表框10", 0, 5, "4000.00"), expect("编辑框123", "9035.66"),
            press(kTab), type("x"), choose("组合框3", 0), expect("编辑框123", "")}},
        // 型钢查询
        {"型钢查询: a query as typed, a row by key and by click, a length, 加入清单 and copy", {
            clickTab("选择夹1", 12), clickTab("选择夹5", 3), type("HN400*200"),
            expect("编辑框110", "HN396×199×7×11 (GB/T 11263-2017)"), press(kTab),
            arrow("超级列表框11", 1), expect("编辑框112", "65.4"), clickRow("超级列表框11", 0),
            clickField("编辑框111"), type("3*6"), pressAddKey(), expect("编辑框111", "18"),
            clickButton("按钮9"), clickField("编辑框109"), backspace(), type("9z"),
            expect("编辑框110", ""), clickTab("选择夹5", 2),
            expectCell("超级列表框10", 0, 1, "HN396×199×7×11 (GB/T 11263-2017)")}},
    };
    return all;
}
// clang-format on

} // namespace steel::testing
