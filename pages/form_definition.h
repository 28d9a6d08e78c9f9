// The main window as plain data: every control with its form name, kind, parent, rectangle,
// initial text and look, and every page's focus cycle (focus_cycles.h). The headless form and the
// Qt window are both built from these tables, so they cannot drift apart.
#pragma once

#include "controls.h"
#include "focus_cycles.h"
#include "pages/program_version.h"
#include "sections/section_tables.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace steel {

enum class ControlKind : std::uint8_t {
    TabControl,
    GroupBox,
    Label,
    EditBox,
    ListView,
    Picture,
    Button,
    CheckBox,
    Drawing, // shows a figure page logic hands it (figure.h)
    Choice,  // a drop-down list of the items page logic hands it; its text is its name
};

// Looks of labels (L1..L6) and edit boxes (E1..E4 inputs, O1..O6 outputs); Custom takes its
// colour, font and alignment from the control's own fields.
enum class Look : std::uint8_t {
    None,
    L1,
    L2,
    L3,
    L4,
    L5,
    L6,
    E1,
    E2,
    E3,
    E4,
    O1,
    O2,
    O3,
    O4,
    O5,
    O6,
    Custom,
};

// What page logic does with an edit box: inputs are typed into, outputs only written by
// handlers, length fields also accept an expression.
enum class Role : std::uint8_t { None, Input, Output, Length };

enum class Align : std::uint8_t { Left, Centre };

enum class PictureMode : std::uint8_t { TopLeft, Centred, Tiled };

enum class HeaderSide : std::uint8_t { Top, Left };

// The rows a list view shows: its section table's, the quote list's, or the rows page logic
// hands it (FormInterface::showRows).
enum class ListRows : std::uint8_t { SectionTable, QuoteList, Provided };

inline constexpr std::uint32_t kNoColour = 0xFFFFFFFFu;
// The background of an input whose text page logic refused (FormInterface::markRefused).
inline constexpr std::uint32_t kRefusedBackground = 0xFFD8D8;

struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

struct ControlDef {
    std::string_view name; // form name: the control's identity everywhere
    ControlKind kind;
    std::string_view parent; // form name of the parent; empty for the window itself
    int page;                // page of the parent tab control, or -1
    Rect rect;               // relative to the parent; on a tab page, to the tab control
                             // including its header
    std::string_view text;   // initial text or caption; "\r\n" separates lines
    Look look;
    Role role = Role::None;
    // Refinements of the look, where a page table gives them.
    Align align = Align::Left;
    bool wrap = false;
    int pixelSize = 0; // font height in px; 0 takes the look's (under Look::Custom: the
                       // system's default GUI font, see LookStyle::systemFont)
    bool bold = false;
    std::uint32_t colour = kNoColour; // text colour #RRGGBB; kNoColour takes the look's
    std::uint32_t background = kNoColour;
    PictureMode pictureMode = PictureMode::TopLeft;
    std::string_view picture{}; // id of the built-in picture
    HeaderSide headers = HeaderSide::Top;
    // Natural size of the picture in px, before the display mode places it.
    int pictureWidth = 0;
    int pictureHeight = 0;
    ListRows rows = ListRows::SectionTable; // list views only
    TableId table = TableId::IBeam;         // the rows of a list view of section-table rows
    // Buttons only: Ctrl and this capital letter press the button wherever the focus is, as a
    // click does where the button is enabled; 0 for none.
    char key = 0;
    // Labels only: drawn over what lies beneath, shown only while it has text, and letting
    // clicks through to the controls under it.
    bool overlay = false;
};

struct TabPageDef {
    std::string_view tabControl;
    int index;
    std::string_view title;
};

std::span<const ControlDef> controlDefinitions();
std::span<const TabPageDef> tabPages();

// Lookup helpers over the tables above; nullptr when the name is unknown.
const ControlDef* findControl(std::string_view name);
// The section table a list view shows; nullptr for any other control (the quote list's view
// included).
const SectionTable* sectionTableOf(std::string_view listView);
// The list view that shows the table.
std::string_view listViewOf(TableId table);
// The button that Ctrl and the capital letter press; nullptr when none has the key.
const ControlDef* findControlWithKey(char letter);

// The tip of a control with a key names the key: "<caption> (<key>)", the key spelt as the
// window's system spells it ("Ctrl+J"); empty for a control without a key.
std::string keyTip(const ControlDef& control, std::string_view keyName);
// What the control's tip says once page logic shows `shown` at it: its key tip, if any, and
// the shown text on a line of its own.
std::string tipShowing(const ControlDef& control, std::string_view keyName, std::string_view shown);

// The parts of controlDefinitions(): the tab controls and the controls on the window itself,
// the calculating pages, and the information pages under "关于".
std::span<const ControlDef> windowControls();
std::span<const ControlDef> calculatingPageControls();
std::span<const ControlDef> informationPageControls();

// How a look draws its control. Colours are #RRGGBB; kNoColour as background means the
// window's button face.
enum class Border : std::uint8_t { None, Sunken };

struct LookStyle {
    std::uint32_t colour = 0x000000;
    std::uint32_t background = kNoColour;
    int pixelSize = 12;
    bool bold = false;
    Align align = Align::Left;
    Border border = Border::None;
    bool readOnly = true;
    bool takesFocus = false;
    // The system's default GUI font instead of the handbook face: pixelSize and bold do not
    // apply. Set for a Custom control whose pixelSize is 0 (it stores no font of its own).
    bool systemFont = false;
};

// The style of a named look (L1..L6, E1..E4, O1..O6); None and Custom give the plain
// 12 px regular black text that a control's own fields refine.
const LookStyle& lookStyle(Look look);

// The style the control is drawn with: its look, refined by the control's own fields
// (alignment and wrap always come from the control; colour, background, font from it when
// the look is Custom). Section tables are sunken, white, editable by nobody and take the focus;
// choice controls take it too.
LookStyle effectiveStyle(const ControlDef& control);

// Whether the control can hold the keyboard focus (inputs, the amount in capitals, section
// tables, choice controls).
bool takesFocus(const ControlDef& control);

// The tab page a control lies on, through any group box; tabControl is empty for the window.
PageRef pageOf(std::string_view name);

// Whether each tab page up the tree from the named control is the one shownPage(tabControl)
// gives; a control of the window itself lies on no page. The tree is a few levels deep; the
// bound keeps a faulty table from looping.
template <typename ShownPage> bool liesOnShownPages(std::string_view name, ShownPage shownPage) {
    PageRef page = pageOf(name);
    for (int depth = 0; !page.tabControl.empty() && depth < 8; ++depth) {
        if (shownPage(page.tabControl) != page.page) {
            return false;
        }
        page = pageOf(page.tabControl);
    }
    return true;
}

// Titles of one tab control's pages in order (empty for an unknown name).
std::span<const TabPageDef> tabPagesOf(std::string_view tabControl);
// The title of one tab page; empty for a page that does not exist.
std::string_view pageTitle(PageRef page);

// The control that receives the focus, through setFocus with its handlers, when the window is
// first shown, so the plate page shows its results at once.
inline constexpr std::string_view kFirstFocus = control::plate::thickness;

// Window settings and the tray menu.
// The window's title is the maker's prefix followed by the program's version, "…出品3.0".
inline constexpr std::string_view kWindowTitlePrefix = "Kestrun2019版—Odrin出品";
inline constexpr auto kWindowTitleText = [] {
    std::array<char, kWindowTitlePrefix.size() + kProgramVersion.size()> text{};
    std::ranges::copy(kProgramVersion, std::ranges::copy(kWindowTitlePrefix, text.begin()).out);
    return text;
}();
inline constexpr std::string_view kWindowTitle{kWindowTitleText.data(), kWindowTitleText.size()};
inline constexpr Rect kWindowFrame{900, 250, 584, 431}; // outer size, frame included
inline constexpr std::string_view kTrayTip = "托盘提示！";
inline constexpr std::string_view kTrayMenuTitle = "托盘菜单";
inline constexpr std::string_view kTrayMenuClose = "关闭";
inline constexpr std::string_view kTrayMenuOpen = "打开"; // drawn checked, no action

} // namespace steel
