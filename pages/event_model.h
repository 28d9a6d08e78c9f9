// How a window behaves, whatever draws it: which controls take the keyboard focus, where Tab,
// Shift+Tab and Enter move it, how events reach page logic (through dispatch and the bindings
// table unless a test routes them elsewhere; nested at most kMaxNesting deep; never once the
// program ends) and which characters a selection in textLength units covers. Every
// FormInterface implementation turns its input into calls of this model and restates none of
// its rules.
#pragma once

#include "bindings.h"
#include "form_definition.h"
#include "form_interface.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>

namespace steel {

// Edit boxes, tables and choice controls take the keyboard focus; no other control does.
bool takesFocus(ControlKind kind);
bool takesFocus(ControlName control); // false for an unknown name

enum class FocusKey : std::uint8_t { Tab, ShiftTab, Enter };

// Where a focus key moves the focus from `focused`: the next (Tab, Enter) or the previous
// (Shift+Tab) field of its focus cycle, round its ends. From a control in no cycle (an output
// clicked with the mouse) the keys enter its page's cycle from the nearer end. Empty when the
// focus stays where it is.
ControlName focusTarget(ControlName focused, FocusKey key);

// Ctrl+Tab and Ctrl+PgDn choose the next page, Ctrl+Shift+Tab and Ctrl+PgUp the previous one.
enum class PageKey : std::uint8_t { Next, Previous };

// The page a page key chooses: of the tab control whose page holds the focused control (the
// innermost), the page after or before the one it shows, round its ends. Where the focus lies
// on no page shown (a page without fields keeps it on a hidden one; nothing focused), the
// innermost tab control shown takes the key. The window chooses that page as a click on its
// tab does.
PageRef pageKeyChoice(const FormInterface& form, ControlName focused, PageKey key);

// Bytes [begin, end) of a text.
struct ByteRange {
    std::size_t begin = 0;
    std::size_t end = 0;
};

// The bytes a selection of `length` units from `start` covers: a negative start or length
// counts as 0, a two-unit character cut by either end lies inside, a range past the end stops
// at the end.
ByteRange selectedBytes(std::string_view text, int start, int length);

// A selection in the units of textLength: an ASCII character 1, any other 2.
struct TextSelection {
    int start = 0;
    int length = 0;
};

// The selection between two byte offsets (anchor and caret, in either order) in units.
TextSelection selectionInUnits(std::string_view text, std::size_t anchor, std::size_t caret);

class EventModel {
  public:
    // Where events go; the program's route is dispatch() through the bindings table.
    using EventRoute = std::function<void(FormInterface&, ControlName, Event)>;

    // Events nested deeper than this are dropped, so a cycle of handlers cannot recurse forever.
    static constexpr int kMaxNesting = 64;

    explicit EventModel(EventRoute route = {}); // an empty route is the program's route

    // Runs the control's handler for the event, unless the program is ending or handlers
    // already nest kMaxNesting deep.
    void raise(FormInterface& form, ControlName control, Event event);

    // setFocus as page logic sees it: nothing when the control holds the focus already or
    // takes none; otherwise placeFocus() moves the focus quietly, then the focus handler runs.
    template <typename PlaceFocus>
    void setFocus(FormInterface& form, ControlName control, PlaceFocus&& placeFocus) {
        if (form.hasFocus(control) || !takesFocus(control)) {
            return;
        }
        {
            const Quiet quiet(focusQuiet_);
            placeFocus();
        }
        raise(form, control, Event::FocusGained);
    }

    // The window reports that the user moved the focus to `control` (a click): its focus
    // handler runs, unless the move is the window's own (see quietFocus).
    void userMovedFocus(FormInterface& form, ControlName control);

    // The window reports that the user chose an item of a choice control (a click in its list,
    // an arrow key), the form's chosenItem already the new one and `before` the one chosen
    // before: the chosen handler runs once where the choice changed, never for the same item.
    void userChose(FormInterface& form, ControlName choice, int before);

    // The window reports that the user moved, minimised, maximised or restored it: the
    // window's moved handler runs, unless the change is page logic's own (see quietWindow).
    void userMovedWindow(FormInterface& form);

    // While the returned guard lives, focus moves the window makes on its own (setFocus placing
    // the focus, a page change moving it, the window putting it back) are not the user's and
    // raise nothing.
    class [[nodiscard]] Quiet {
      public:
        explicit Quiet(int& depth) : depth_(depth) { ++depth_; }
        ~Quiet() { --depth_; }
        Quiet(const Quiet&) = delete;
        Quiet& operator=(const Quiet&) = delete;

      private:
        int& depth_;
    };
    Quiet quietFocus() { return Quiet(focusQuiet_); }
    // The same for the window's visibility and state while page logic changes them.
    Quiet quietWindow() { return Quiet(windowQuiet_); }

    // A focus key pressed while `focused` holds the focus (empty: nothing does).
    void pressFocusKey(FormInterface& form, ControlName focused, FocusKey key);

    // Ctrl and a capital letter pressed: the button with that key is clicked, where it is
    // enabled. False when no button has the key (the window handles the keys itself).
    bool pressButtonKey(FormInterface& form, char letter);

    // The window has been shown at start-up: the first field takes the focus through page
    // logic, so the first page shows its results at once.
    void windowShown(FormInterface& form);

    // The program is ending: from now on no event reaches a handler.
    void endProgram() { ended_ = true; }
    bool hasEnded() const { return ended_; }

    // The deepest nesting of handlers so far (a handler inside a handler counts 2).
    int deepestNesting() const { return deepest_; }

  private:
    EventRoute route_;
    int nesting_ = 0;
    int deepest_ = 0;
    int focusQuiet_ = 0;
    int windowQuiet_ = 0;
    bool ended_ = false;
};

} // namespace steel
