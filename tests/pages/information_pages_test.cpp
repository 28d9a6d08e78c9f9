// The four pages under "关于": every text as printed, white frames and labels, the system font
// where a label keeps none of its own, the two QR pictures, and no control that ever takes the
// focus or moves it.
#include "pages/form_definition.h"
#include "tests/support/headless_form.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace steel {
namespace {

// Tab control that holds the four information pages; it is the parent expected of every group box
// and of the labels pinned to page 0, and the tab control that pageOf must report for every
// information-page control.
constexpr std::string_view kAbout = "选择夹6";

// Splits only on CRLF, so a lone CR or LF stays inside its line; text without CRLF gives one
// element, and a trailing CRLF gives a trailing empty element, e.g. "a\r\n\r\nb" yields "a", "",
// "b".
std::vector<std::string> splitLines(std::string_view text) {
    std::vector<std::string> lines;
    for (std::size_t from = 0;;) {
        const std::size_t end = text.find("\r\n", from);
        // On the last line end is npos, so end - from is huge and substr clamps it to the rest of
        // the text.
        lines.emplace_back(text.substr(from, end - from));
        if (end == std::string_view::npos) {
            return lines;
        }
        // Skips both bytes of the separator so the next line starts after the LF.
        from = end + 2;
    }
}

// Reports a missing control as a non-fatal failure naming it, then hands back a default definition
// so the caller's field checks still run instead of dereferencing null.
const ControlDef& control(std::string_view name) {
    const ControlDef* found = findControl(name);
    EXPECT_NE(found, nullptr) << name;
    // Static so the returned reference stays valid after the call returns.
    static const ControlDef kMissing{};
    return found != nullptr ? *found : kMissing;
}

TEST(InformationPages, HelpTextIsTheTwelveLinesAsPrinted) {
    const std::vector<std::string> expected{
        "    欢迎使用《Kestrun2019版》，本软件由Odrin进行开发设计。有以下特点：",
        "    1.软件集板材、工字钢、角钢、槽钢、H型钢、管材、棒材等钢材理论重量计算、3‰磅差计算、"
        "金额大写转换等功能。",
        "    2.软件体积小、不占内存、无需安装，下载即可使用，不产生任何垃圾文件。",
        "    3.软件完全免费、无任何广告。",
        "    ",
        "    注意事项：    ",
        "    1.软件初次使用时，会被360等杀毒软件误报病毒，添加信任即可正常使用。",
        "    2.适用运行平台:WinAll。",
        "    3.重量计算，仅适用于密度为7.85g/cm3的钢材。",
        "    3.型材长度项，可输入+、-、*、/、(加、减、乘、除)公式直接计算结果，如3*6=18。",
        "    4.镀锌型材重量=型材重量*1.045。",
        "    5.由于编写的时间比较仓促，所有资料均是本人一个一个录入，难免会出现错误。如果您发现了"
        "本程序的错误，请及时告知本人修改，对于由于本程序的错误给您造成的经济损失，本人仅表歉意。",
    };
    const std::string_view help = control("标签39").text;
    // Joins the expected lines with CRLF between them and none after the last, so the 12 lines
    // give 11 separators.
    std::string joined;
    for (const std::string& line : expected) {
        joined += (joined.empty() ? "" : "\r\n") + line;
    }
    EXPECT_EQ(help, joined);

    // Splitting again checks the structure line by line, so a failure points at one line rather
    // than the whole joined text.
    const std::vector<std::string> lines = splitLines(help);
    ASSERT_EQ(lines.size(), 12u);
    // A trailing CRLF would add an empty thirteenth line when split.
    EXPECT_FALSE(help.ends_with("\r\n"));
    for (const std::string& line : lines) {
        EXPECT_TRUE(line.starts_with("    ")) << line;
        // Once the text is split on CRLF, any CR or LF still inside a line is a lone one.
        EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos) << "a lone CR or LF";
    }
    EXPECT_EQ(lines[4], "    ");
    EXPECT_TRUE(lines[5].ends_with("：    "));
    // Both of these lines are numbered 3 in the printed help, and the test keeps that repeated
    // number.
    EXPECT_TRUE(lines[8].starts_with("    3.") && lines[9].starts_with("    3."));
}

// One expected label: where it sits, its text if given, and the style effectiveStyle must resolve
// for it.
struct Pin {
    std::string_view name;
    std::string_view parent;
    // Rows use -1 for a label whose parent is a group box, and a page index of kAbout when the
    // label sits on the tab control itself.
    int page;
    Rect rect;
    std::string_view text; // checked when not empty
    std::uint32_t colour;
    int pixelSize; // 0: the system's default GUI font
    // Defaults let short rows leave out bold, alignment and wrapping: not bold, left-aligned, not
    // wrapped.
    bool bold = false;
    Align align = Align::Left;
    bool wrap = false;
};

TEST(InformationPages, PinnedRows) {
    // Rows with empty text (标签130, 36, 42, 77, 39) leave the text to other tests; 标签39's text is
    // checked above.
    const Pin pins[] = {
        {"标签131",
         "分组框2",
         -1,
         {215, 125, 110, 39},
         "关注Brisel网公众号\r\n\r\n获取更多资讯",
         0x000000,
         12,
         true,
         Align::Centre,
         true},
        {"标签129",
         kAbout,
         0,
         {43, 184, 102, 144},
         "公司愿景：\r\n\r\nBrisel文化：\r\n\r\nBrisel宣言：\r\n\r\n员工誓言：",
         0xFF0000,
         19,
         true,
         Align::Left,
         true},
        {"标签130", kAbout, 0, {153, 184, 384, 141}, "", 0x000000, 19, true, Align::Left, true},
        {"标签43", "分组框13", -1, {61, 25, 147, 15}, "电话访约的最佳时间", 0x000000, 14, true},
        {"标签54", "分组框13", -1, {9, 58, 110, 15}, "早上8:30～9:30", 0xFF0000, 12, true},
        {"标签78",
         "分组框13",
         -1,
         {9, 78, 246, 15},
         "整理一天的工作计划，做好一天的工作准备！",
         0x000000,
         0},
        {"标签135",
         "分组框13",
         -1,
         {9, 165, 215, 15},
         "午饭及休息时间，不要轻易打电话！",
         0xC06000,
         0},
        {"标签141",
         "分组框13",
         -1,
         {10, 294, 246, 15},
         "整理一天打电话的成果，制定回访计划！",
         0x000000,
         0},
        {"标签149", "分组框14", -1, {11, 144, 110, 15}, "3.一问三不知", 0xFF0000, 12, true},
        {"标签143",
         "分组框14",
         -1,
         {12, 274, 192, 15},
         "1.对的事情，坚持做就能成功！",
         0x000000,
         0},
        {"标签144",
         "分组框14",
         -1,
         {12, 294, 248, 15},
         "1.维系老客户比开发新客户更容易、更轻松！",
         0x000000,
         0},
        {"标签32", "分组框4", -1, {30, 61, 40, 24}, "Q  Q：", 0x008000, 16},
        {"标签36", "分组框4", -1, {78, 61, 102, 24}, "", 0x008000, 16},
        {"标签41",
         "分组框4",
         -1,
         {30, 120, 88, 24},
         "公司名称：",
         0x008000,
         16,
         false,
         Align::Left,
         true},
        {"标签42", "分组框4", -1, {112, 120, 246, 24}, "", 0x008000, 16, false, Align::Left, true},
        {"标签37", "分组框4", -1, {367, 120, 131, 24}, "扫一扫添加微信好友", 0x000000, 12, true},
        {"标签77", "分组框4", -1, {31, 264, 410, 24}, "", 0x008000, 16, false, Align::Left, true},
        {"标签35",
         "分组框4",
         -1,
         {100, 285, 339, 33},
         "信誉至上！诚信为本！质量第一！",
         0xFF80C0,
         21},
        {"标签39", "分组框12", -1, {20, 12, 498, 306}, "", 0x0000FF, 16, false, Align::Left, true},
    };
    for (const Pin& pin : pins) {
        SCOPED_TRACE(std::string(pin.name));
        const ControlDef& label = control(pin.name);
        EXPECT_EQ(label.kind, ControlKind::Label);
        EXPECT_EQ(label.parent, pin.parent);
        EXPECT_EQ(label.page, pin.page);
        // std::tie compares all four edges as a tuple, so a mismatch prints both rectangles.
        EXPECT_EQ(std::tie(label.rect.left, label.rect.top, label.rect.width, label.rect.height),
                  std::tie(pin.rect.left, pin.rect.top, pin.rect.width, pin.rect.height));
        if (!pin.text.empty()) {
            EXPECT_EQ(label.text, pin.text);
        }
        // Compares the resolved style, not the label's own fields, so inherited colour, font and
        // alignment count.
        const LookStyle style = effectiveStyle(label);
        EXPECT_EQ(style.colour, pin.colour);
        // Size and bold are checked only when a pixel size is pinned; a row with 0 expects the
        // system font instead.
        EXPECT_EQ(style.systemFont, pin.pixelSize == 0);
        if (pin.pixelSize != 0) {
            EXPECT_EQ(style.pixelSize, pin.pixelSize);
            EXPECT_EQ(style.bold, pin.bold);
        }
        EXPECT_EQ(style.align, pin.align);
        EXPECT_EQ(label.wrap, pin.wrap);
    }
}

TEST(InformationPages, GroupBoxesFillEachPage) {
    const struct {
        std::string_view name;
        int page;
        Rect rect;
    } boxes[] = {
        {"分组框2", 0, {27, 8, 540, 328}},   {"分组框13", 1, {27, 8, 270, 328}},
        {"分组框14", 1, {296, 8, 270, 328}}, {"分组框4", 2, {27, 8, 540, 328}},
        {"分组框12", 3, {27, 8, 540, 328}},
    };
    for (const auto& box : boxes) {
        const ControlDef& group = control(box.name);
        EXPECT_EQ(group.kind, ControlKind::GroupBox) << box.name;
        EXPECT_EQ(group.parent, kAbout) << box.name;
        EXPECT_EQ(group.page, box.page) << box.name;
        EXPECT_EQ(std::tie(group.rect.left, group.rect.top, group.rect.width, group.rect.height),
                  std::tie(box.rect.left, box.rect.top, box.rect.width, box.rect.height));
        // Group boxes carry no caption.
        EXPECT_TRUE(group.text.empty()) << box.name;
    }
}

// Each picture box's rectangle is checked separately from the picture's own size: 344 × 344
// centred in a 110 × 110 box, and 520 × 525 tiled in a 104 × 104 box.
TEST(InformationPages, QrPicturesAtTheirNaturalSizes) {
    const ControlDef& follow = control("图片框13");
    EXPECT_EQ(follow.parent, "分组框2");
    EXPECT_EQ(std::tie(follow.rect.left, follow.rect.top, follow.rect.width, follow.rect.height),
              std::make_tuple(215, 13, 110, 110));
    EXPECT_EQ(follow.picture, "qr_follow");
    EXPECT_EQ(follow.pictureMode, PictureMode::Centred);
    EXPECT_EQ(std::tie(follow.pictureWidth, follow.pictureHeight), std::make_tuple(344, 344));

    const ControlDef& contact = control("图片框2");
    EXPECT_EQ(contact.parent, "分组框4");
    EXPECT_EQ(
        std::tie(contact.rect.left, contact.rect.top, contact.rect.width, contact.rect.height),
        std::make_tuple(371, 16, 104, 104));
    EXPECT_EQ(contact.picture, "qr_contact");
    EXPECT_EQ(contact.pictureMode, PictureMode::Tiled);
    EXPECT_EQ(std::tie(contact.pictureWidth, contact.pictureHeight), std::make_tuple(520, 525));
}

// Every control lies on one of the four pages, is white where it has a face, holds no field
// and never takes the focus.
TEST(InformationPages, StaticWhiteAndNeverFocused) {
    // Counts controls per page of kAbout, keyed by page index.
    std::map<int, int> perPage;
    for (const ControlDef& item : informationPageControls()) {
        SCOPED_TRACE(std::string(item.name));
        // The page comes from pageOf rather than item.page, since controls inside a group box
        // carry -1 there.
        const PageRef page = pageOf(item.name);
        EXPECT_EQ(page.tabControl, kAbout);
        ++perPage[page.page];
        EXPECT_NE(item.kind, ControlKind::EditBox);
        EXPECT_EQ(item.role, Role::None);
        EXPECT_FALSE(takesFocus(item));
        // A null result means the control belongs to no focus cycle at all.
        EXPECT_EQ(focusCycleContaining(item.name), nullptr);
        if (item.kind == ControlKind::Label || item.kind == ControlKind::GroupBox) {
            EXPECT_EQ(effectiveStyle(item).background, 0xFFFFFFu);
        }
        if (item.kind == ControlKind::Label) {
            EXPECT_FALSE(item.text.empty());
        }
    }
    // Page 0 holds 分组框2, 标签131, 图片框13, 标签129 and 标签130, giving 5; page 3 holds only 分组框12 and
    // 标签39, giving 2.
    const std::map<int, int> expected{{0, 5}, {1, 29}, {2, 16}, {3, 2}};
    EXPECT_EQ(perPage, expected);
    // Page 0 of the about tabs has no focus cycle of its own.
    EXPECT_EQ(focusCycleOfPage({kAbout, 0}), nullptr);
}

// The system font belongs to these pages' plain tip lines only; every other control keeps the
// handbook face at its own size.
TEST(InformationPages, SystemFontOnlyWhereNoFontIsGiven) {
    // The thirteen labels expected on the system font.
    const std::set<std::string_view> plainTips{
        "标签78",  "标签133", "标签135", "标签137", "标签139", "标签141", "标签152",
        "标签150", "标签148", "标签146", "标签145", "标签143", "标签144"};
    // Scans every control definition, not only the information pages, so a system-font label
    // anywhere else fails too.
    for (const ControlDef& item : controlDefinitions()) {
        if (item.kind == ControlKind::Label) {
            EXPECT_EQ(effectiveStyle(item).systemFont, plainTips.count(item.name) == 1)
                << item.name;
        }
    }
}

// The slogans face their headings line for line, each ending with a full-width semicolon.
TEST(InformationPages, SlogansFaceTheirHeadings) {
    // 标签129 holds four headings separated by blank lines, seven lines in all, so its slogans must
    // have the same layout.
    const std::vector<std::string> headings = splitLines(control("标签129").text);
    const std::vector<std::string> slogans = splitLines(control("标签130").text);
    ASSERT_EQ(slogans.size(), headings.size());
    ASSERT_EQ(slogans.size(), 7u);
    for (std::size_t line = 0; line < slogans.size(); ++line) {
        EXPECT_EQ(slogans[line].empty(), headings[line].empty()) << line;
        EXPECT_EQ(slogans[line].empty(), line % 2 == 1) << line;
        if (!slogans[line].empty()) {
            EXPECT_TRUE(slogans[line].ends_with("；")) << slogans[line];
        }
    }
}

// The maker's details are ours to choose: each must fit its label on one line in the handbook
// face, where an ASCII character is half as wide as a Chinese one.
TEST(InformationPages, MakerDetailsFitTheirLabels) {
    // Measures UTF-8 bytes: each ASCII byte adds half the pixel size (integer division), each lead
    // byte adds the full size, and continuation bytes add nothing. For example, "电话：1" at 16 px is
    // 3 × 16 + 8 = 56.
    const auto widthOf = [](std::string_view text, int pixelSize) {
        int width = 0;
        for (unsigned char byte : text) {
            if (byte < 0x80) {
                width += pixelSize / 2;
            } else if (byte >= 0xC0) {
                width += pixelSize; // the lead byte of a Chinese character
            }
        }
        return width;
    };
    for (std::string_view name : {"标签30", "标签31", "标签33", "标签36", "标签42", "标签34",
                                  "标签128", "标签40", "标签76", "标签77", "标签130"}) {
        const ControlDef& label = control(name);
        // Each CRLF line is measured on its own, so a multi-line label such as 标签130 passes line
        // by line.
        for (const std::string& line : splitLines(label.text)) {
            EXPECT_LE(widthOf(line, effectiveStyle(label).pixelSize), label.rect.width)
                << name << ": " << line;
        }
    }
    EXPECT_TRUE(control("标签30").text.starts_with("作者："));
    EXPECT_TRUE(control("标签31").text.starts_with("电话："));
    EXPECT_TRUE(control("标签31").text.ends_with("）"));
    EXPECT_TRUE(control("标签33").text.starts_with("职业："));
    EXPECT_TRUE(control("标签34").text.starts_with("公司主营："));
    EXPECT_TRUE(control("标签40").text.starts_with("仓库地址："));
    EXPECT_TRUE(control("标签77").text.starts_with("总部地址："));
}

// Choosing any page of 选择夹6 runs nothing: the focus stays where it was and no field
// changes.
TEST(InformationPages, ChoosingAPageLeavesTheFocusAndEveryField) {
    // Runs twice, with the focus in two different edit boxes.
    for (std::string_view focusBefore : {"编辑框1", "编辑框63"}) {
        HeadlessForm form;
        form.show();
        form.clickTab("选择夹1", 13);
        // The focus is placed only after the main tabs change, so the baseline focus is the one
        // the test set.
        form.setFocus(focusBefore);
        ASSERT_EQ(form.focusedControl(), focusBefore);
        // Snapshot of every edit box's text before any about page is chosen.
        std::map<std::string, std::string> fields;
        for (const ControlDef& item : controlDefinitions()) {
            if (item.kind == ControlKind::EditBox) {
                fields[std::string(item.name)] = form.readText(item.name);
            }
        }
        // Visits every page, then chooses page 0 twice, so choosing the page already shown is
        // covered as well.
        for (int page : {1, 2, 3, 0, 0}) {
            form.clickTab(kAbout, page);
            EXPECT_EQ(form.currentTab(kAbout), page);
            EXPECT_EQ(form.focusedControl(), focusBefore);
            for (const auto& [name, text] : fields) {
                EXPECT_EQ(form.readText(name), text) << name;
            }
        }
        // Asking for the focus on a label must leave it where it was.
        form.setFocus("标签39"); // a label never takes the focus
        EXPECT_EQ(form.focusedControl(), focusBefore);
    }
}

} // namespace
} // namespace steel
