// The main window's controls made from the window definition in one pass: each control at its
// place, with its text, font and look; tab pages titled; section tables filled.
#pragma once

#include "gdi_cache.h"
#include "pages/form_definition.h"
#include "sections/section_tables.h"

#include <windows.h>

#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace steel::win32 {

struct BuiltControl {
    const ControlDef* definition;
    HWND handle;
    LookStyle style;
    const SectionTable* table = nullptr; // the rows of a section table; none for other lists
};

class BuiltWindow {
  public:
    void add(BuiltControl control);
    // nullptr when no control has that name or handle.
    const BuiltControl* find(std::string_view name) const;
    const BuiltControl* find(HWND handle) const;
    const std::vector<BuiltControl>& controls() const { return controls_; }
    // Whether the control's text colour changed (false for a handle that is not ours).
    bool setTextColour(HWND handle, std::uint32_t rgb);
    // Whether the control's background changed (false for a handle that is not ours).
    bool setBackground(HWND handle, std::uint32_t rgb);

  private:
    bool setStyleColour(HWND handle, std::uint32_t LookStyle::*colour, std::uint32_t rgb);

    std::vector<BuiltControl> controls_;
    std::unordered_map<std::string_view, std::size_t> byName_;
    std::unordered_map<HWND, std::size_t> byHandle_;
};

// The two steps of building the window: first what shows at start (every tab control, the
// window's own controls and those on the first page of every tab control), then the rest.
enum class BuildStep { StartPages, RemainingPages };

// The step's controls as children of the window, placed in the window's client coordinates and
// scaled to the screen. Tab controls and group boxes lie below the controls drawn on them, and
// a later control of the definition over an earlier one it overlaps.
void buildControls(HWND window, GdiCache& gdi, BuiltWindow& built, DpiScale scale, BuildStep step);

// Places, sizes and sets the font of every control, and sizes the tables' columns, for a
// screen of that resolution: a window moved to a screen of another resolution. A list of
// provided rows keeps its columns: their widths come with its rows (provided_list_view.h).
void rescaleControls(const BuiltWindow& built, GdiCache& gdi, DpiScale scale);

// The list's columns at their widths for a screen of that resolution: a section table's as the
// table rules fit them to its rows. Once the table answers for its cells (its messages routed).
void fitColumns(const BuiltControl& list, DpiScale scale);

// Shows the controls of each tab control's current page and hides all others; a control
// already shown or hidden as it should be is left alone. Returns the controls it showed.
std::vector<const BuiltControl*> showCurrentPages(const BuiltWindow& built);

// The controls shown now.
std::vector<const BuiltControl*> shownControls(const BuiltWindow& built);

// Text colour, background and brush for a WM_CTLCOLOR* message; nullptr for a control that
// is not ours.
HBRUSH colourControl(const BuiltWindow& built, GdiCache& gdi, HWND control, HDC dc);

} // namespace steel::win32
