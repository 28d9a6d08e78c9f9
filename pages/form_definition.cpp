/*
 * Holds the window's own control definitions and the table of looks. It joins these with the
 * pages' controls into one list that is built once, and answers lookups over that list: by name
 * through a sorted index, and by key letter or table through scans. Tab pages and their titles
 * come from the page table. effectiveStyle merges a control's look with its own fields, and pageOf
 * climbs the parent chain to the page a control lies on.
 */
#include "form_definition.h"

#include "page_table.h"
#include "sections/materials.h"

#include <algorithm>
#include <array>
#include <vector>

namespace steel {
namespace {

// clang-format off
// The tab tree and the small controls drawn over the lower edge of 选择夹1. Parents come
// before their children, so a window can be built in one pass; the note comes last, over the
// material's choice.
constexpr ControlDef kWindowControls[] = {
    {.name = control::mainTabs, .kind = ControlKind::TabControl, .parent = "", .page = -1, .rect = {0, -1, 582, 409}, .text = "", .look = Look::Custom, .pixelSize = 14, .headers = HeaderSide::Top},
    {.name = control::plateTabs, .kind = ControlKind::TabControl, .parent = control::mainTabs, .page = 0, .rect = {7, 41, 574, 365}, .text = "", .look = Look::Custom, .pixelSize = 14, .headers = HeaderSide::Left},
    {.name = control::angleTabs, .kind = ControlKind::TabControl, .parent = control::mainTabs, .page = 2, .rect = {6, 41, 574, 365}, .text = "", .look = Look::Custom, .pixelSize = 14, .headers = HeaderSide::Left},
    {.name = control::hBeamTabs, .kind = ControlKind::TabControl, .parent = control::mainTabs, .page = 4, .rect = {12, 41, 568, 365}, .text = "", .look = Look::Custom, .pixelSize = 16, .headers = HeaderSide::Left},
    {.name = control::toolTabs, .kind = ControlKind::TabControl, .parent = control::mainTabs, .page = 12, .rect = {7, 41, 574, 365}, .text = "", .look = Look::Custom, .pixelSize = 14, .headers = HeaderSide::Left},
    {.name = control::aboutTabs, .kind = ControlKind::TabControl, .parent = control::mainTabs, .page = 13, .rect = {7, 41, 574, 365}, .text = "", .look = Look::Custom, .pixelSize = 14, .headers = HeaderSide::Left},
    {.name = control::alwaysOnTop, .kind = ControlKind::CheckBox, .parent = "", .page = -1, .rect = {41, 380, 80, 16}, .text = "总在最前", .look = Look::Custom, .pixelSize = 14},
    {.name = control::calculator, .kind = ControlKind::Picture, .parent = "", .page = -1, .rect = {128, 375, 24, 24}, .text = "", .look = Look::None, .pictureMode = PictureMode::Centred, .picture = "calculator", .pictureWidth = 17, .pictureHeight = 17},
    {.name = control::addToQuote, .kind = ControlKind::Button, .parent = "", .page = -1, .rect = {158, 376, 76, 22}, .text = "加入清单", .look = Look::Custom, .pixelSize = 12, .key = 'J'},
    {.name = "标签170", .kind = ControlKind::Label, .parent = "", .page = -1, .rect = {394, 378, 32, 18}, .text = "材质:", .look = Look::Custom, .pixelSize = 12},
    {.name = control::material, .kind = ControlKind::Choice, .parent = "", .page = -1, .rect = {428, 376, 150, 22}, .text = kMaterialListName, .look = Look::Custom, .pixelSize = 12},
    {.name = control::statusNote, .kind = ControlKind::Label, .parent = "", .page = -1, .rect = {240, 377, 338, 20}, .text = "", .look = Look::Custom, .pixelSize = 12, .background = 0xFFFFE1, .overlay = true},
};


// The background of most output looks; O3 uses a darker grey of its own.
constexpr std::uint32_t kOutputGrey = 0xECECEC;
constexpr std::uint32_t kWhite = 0xFFFFFF;

// Indexed by Look. Labels: text colour and font only. Inputs are sunken, white and editable;
// outputs are read-only and skipped by Tab, except O6 (编辑框42), which takes the focus.
constexpr std::array<LookStyle, 18> kLookStyles{{
    /* None   */ {},
    /* L1     */ {.colour = 0x000000, .pixelSize = 12, .bold = true},
    /* L2     */ {.colour = 0x000000, .pixelSize = 14},
    /* L3     */ {.colour = 0xFF80C0, .pixelSize = 19, .bold = true},
    /* L4     */ {.colour = 0x000000, .pixelSize = 14, .bold = true},
    /* L5     */ {.colour = 0xC06000, .pixelSize = 12},
    /* L6     */ {.colour = 0x0000FF, .pixelSize = 12},
    /* E1     */ {.colour = 0x000000, .background = kWhite, .pixelSize = 14, .bold = true, .align = Align::Centre, .border = Border::Sunken, .readOnly = false, .takesFocus = true},
    /* E2     */ {.colour = 0x0000FF, .background = kWhite, .pixelSize = 16, .bold = true, .align = Align::Left, .border = Border::Sunken, .readOnly = false, .takesFocus = true},
    /* E3     */ {.colour = 0x0000FF, .background = kWhite, .pixelSize = 16, .bold = true, .align = Align::Centre, .border = Border::Sunken, .readOnly = false, .takesFocus = true},
    /* E4     */ {.colour = 0x000000, .background = kWhite, .pixelSize = 16, .bold = true, .align = Align::Centre, .border = Border::Sunken, .readOnly = false, .takesFocus = true},
    /* O1     */ {.colour = 0x0000FF, .background = kOutputGrey, .pixelSize = 16, .bold = true},
    /* O2     */ {.colour = 0xFF0000, .background = kOutputGrey, .pixelSize = 16, .bold = true},
    /* O3     */ {.colour = 0x000000, .background = 0xC0C0C0, .pixelSize = 16, .bold = true, .border = Border::Sunken},
    /* O4     */ {.colour = 0xFF0000, .background = kOutputGrey, .pixelSize = 14, .bold = true},
    /* O5     */ {.colour = 0x0000FF, .background = kOutputGrey, .pixelSize = 14, .bold = true},
    /* O6     */ {.colour = 0xFF0000, .background = kOutputGrey, .pixelSize = 16, .bold = true, .align = Align::Centre, .takesFocus = true},
    /* Custom */ {},
}};
// clang-format on

// The whole window in one list: its own controls, then the calculating pages, then the
// information pages. Built once; the parts are constant.
std::vector<ControlDef> joinControls() {
    std::vector<ControlDef> all;
    // This order decides which definition findControl and findControlWithKey meet first when names
    // or keys repeat.
    for (const auto part :
         {windowControls(), calculatingPageControls(), informationPageControls()}) {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

} // namespace

std::span<const ControlDef> windowControls() {
    return kWindowControls;
}

std::span<const ControlDef> controlDefinitions() {
    // Built on the first call; the spans handed out point into this vector for the program's life.
    static const std::vector<ControlDef> all = joinControls();
    return all;
}

std::span<const TabPageDef> tabPages() {
    // One TabPageDef per page-table entry, in table order.
    static const std::vector<TabPageDef> pages = [] {
        std::vector<TabPageDef> titles;
        for (const PageEntry& entry : pageTable()) {
            titles.push_back({entry.page.tabControl, entry.page.page, entry.title});
        }
        return titles;
    }();
    return pages;
}

std::span<const TabPageDef> tabPagesOf(std::string_view tabControl) {
    const std::span<const TabPageDef> all = tabPages();
    std::size_t first = 0;
    // Assumes a tab control's pages sit together in tabPages; only the first run is returned. An
    // unknown name leaves first at size(), giving an empty span.
    while (first < all.size() && all[first].tabControl != tabControl) {
        ++first;
    }
    std::size_t end = first;
    while (end < all.size() && all[end].tabControl == tabControl) {
        ++end;
    }
    // For example, with pages [A0, A1, B0, B1, B2], the pages of B give first 2 and end 5, so
    // subspan(2, 3).
    return all.subspan(first, end - first);
}

std::string_view pageTitle(PageRef page) {
    for (const TabPageDef& tab : tabPagesOf(page.tabControl)) {
        // Matches on the stored index, not on the position in the span.
        if (tab.index == page.page) {
            return tab.title;
        }
    }
    return {};
}

namespace {

// The definitions ordered by name, built once: every placement, page and event looks its
// control up. A name defined twice finds its first definition, as a search in order would.
std::vector<const ControlDef*> definitionsByName() {
    std::vector<const ControlDef*> byName;
    for (const ControlDef& control : controlDefinitions()) {
        byName.push_back(&control);
    }
    // The stable sort keeps definition order among equal names, so lower_bound lands on the first
    // definition.
    std::ranges::stable_sort(byName, {}, &ControlDef::name);
    return byName;
}

} // namespace

const ControlDef* findControl(std::string_view name) {
    static const std::vector<const ControlDef*> byName = definitionsByName();
    const auto found = std::ranges::lower_bound(byName, name, {}, &ControlDef::name);
    // Checking equality rejects the next larger name that lower_bound may return.
    return found != byName.end() && (*found)->name == name ? *found : nullptr;
}

const SectionTable* sectionTableOf(std::string_view listView) {
    // Returns nullptr for an unknown name, a control that is not a list view, or a list whose rows
    // are not a section table.
    const ControlDef* control = findControl(listView);
    if (control == nullptr || control->kind != ControlKind::ListView ||
        control->rows != ListRows::SectionTable) {
        return nullptr;
    }
    return &sectionTable(control->table);
}

std::string_view listViewOf(TableId table) {
    // The first list view bound to that table, in definition order; empty if there is none.
    for (const ControlDef& control : controlDefinitions()) {
        if (control.kind == ControlKind::ListView && control.rows == ListRows::SectionTable &&
            control.table == table) {
            return control.name;
        }
    }
    return {};
}

const ControlDef* findControlWithKey(char letter) {
    // Letter 0 marks a control without a key, so searching for it would match every such control.
    if (letter == 0) {
        return nullptr;
    }
    const auto controls = controlDefinitions();
    // The first control of any kind that carries the letter.
    const auto found = std::ranges::find(controls, letter, &ControlDef::key);
    return found != controls.end() ? &*found : nullptr;
}

std::string keyTip(const ControlDef& control, std::string_view keyName) {
    if (control.key == 0) {
        return {};
    }
    // For example, text "加入清单" with keyName "Ctrl+J" gives "加入清单 (Ctrl+J)".
    return std::string(control.text).append(" (").append(keyName).append(")");
}

std::string tipShowing(const ControlDef& control, std::string_view keyName,
                       std::string_view shown) {
    std::string tip = keyTip(control, keyName);
    // Without a key the tip is just the shown text; otherwise the key tip, a newline, then the
    // shown text.
    return tip.empty() ? std::string(shown) : tip.append("\n").append(shown);
}

const LookStyle& lookStyle(Look look) {
    const auto index = std::size_t(look);
    // An out-of-range look falls back to the empty style of None.
    return index < kLookStyles.size() ? kLookStyles[index] : kLookStyles[0];
}

LookStyle effectiveStyle(const ControlDef& control) {
    LookStyle style = lookStyle(control.look);
    // Only Custom and None take colour, background, size and bold from the control; a named look
    // keeps the table's values. The background is copied even when the control leaves it at its
    // default.
    if (control.look == Look::Custom || control.look == Look::None) {
        if (control.colour != kNoColour) {
            style.colour = control.colour;
        }
        style.background = control.background;
        if (control.pixelSize > 0) {
            style.pixelSize = control.pixelSize;
        } else if (control.look == Look::Custom) {
            style.systemFont = true;
        }
        style.bold = control.bold;
    }
    // Alignment always comes from the control, replacing the value in the look table.
    style.align = control.align;
    // List views are always sunken and take the focus, whatever their look.
    if (control.kind == ControlKind::ListView) {
        style.border = Border::Sunken;
        style.takesFocus = true;
    }
    if (control.kind == ControlKind::Choice) {
        style.takesFocus = true; // the arrow keys change its choice
    }
    return style;
}

bool takesFocus(const ControlDef& control) {
    // Follows the effective style, so an O6 output counts here although takesFocus(ControlKind)
    // excludes outputs.
    return effectiveStyle(control).takesFocus;
}

PageRef pageOf(std::string_view name) {
    // Group boxes nest at most a few deep; the bound keeps a faulty table from looping.
    const ControlDef* control = findControl(name);
    // Walks at most 8 steps up the parents. The first control with page >= 0 gives {its parent,
    // its page}. For example, a control with page -1 inside a group box with parent plateTabs and
    // page 2 yields {plateTabs, 2}. An unknown name gives page -1.
    for (int depth = 0; control != nullptr && depth < 8; ++depth) {
        if (control->page >= 0) {
            return {control->parent, control->page};
        }
        control = findControl(control->parent);
    }
    return {};
}

} // namespace steel
