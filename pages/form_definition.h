// The main window as plain data: every control with its form name, kind, parent, rectangle,
// initial text and look, and every page's focus cycle. The headless form and the Qt window
// are both built from these tables, so they cannot drift apart.
#pragma once

#include <cstdint>
#include <span>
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
};

// Looks of labels (L1..L6) and edit boxes (E1..E4 inputs, O1..O6 outputs); Custom takes its
// colour, font and alignment from the control's own fields.
enum class Look : std::uint8_t {
    None, L1, L2, L3, L4, L5, L6, E1, E2, E3, E4, O1, O2, O3, O4, O5, O6, Custom,
};

// What page logic does with an edit box: inputs are typed into, outputs only written by
// handlers, length fields also accept an expression.
enum class Role : std::uint8_t { None, Input, Output, Length };

enum class Align : std::uint8_t { Left, Centre };

enum class PictureMode : std::uint8_t { TopLeft, Centred, Tiled };

enum class HeaderSide : std::uint8_t { Top, Left };

inline constexpr std::uint32_t kNoColour = 0xFFFFFFFFu;

struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

struct ControlDef {
    std::string_view name;   // form name: the control's identity everywhere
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
    int pixelSize = 0;             // font height in px; 0 takes the look's
    bool bold = false;
    std::uint32_t colour = kNoColour; // text colour #RRGGBB; kNoColour takes the look's
    std::uint32_t background = kNoColour;
    PictureMode pictureMode = PictureMode::TopLeft;
    std::string_view picture;      // id of the built-in picture
    HeaderSide headers = HeaderSide::Top;
};

struct TabPageDef {
    std::string_view tabControl;
    int index;
    std::string_view title;
};

// The fields that Tab and Enter step through on one page, in order; the step after the last
// returns to the first.
struct FocusCycle {
    std::span<const std::string_view> fields;
};

std::span<const ControlDef> controlDefinitions();
std::span<const TabPageDef> tabPages();
std::span<const FocusCycle> focusCycles();

// Lookup helpers over the tables above; nullptr when the name is unknown.
const ControlDef* findControl(std::string_view name);

} // namespace steel
