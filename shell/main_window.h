// The main window, built from the window definition: every control with its place, initial
// text and look. It holds no page logic; QtForm binds its events.
//
// The window is built in two steps, so that it appears without waiting for pages the user has
// not opened yet: the pages shown at start, then every other page (the program's start takes
// them in turn: shell/start_up.h).
#pragma once

#include "looks.h"
#include "pages/placement.h"

#include "pages/form_definition.h"

#include <QWidget>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace steel {

class FieldPanelStyle;

class MainWindow final : public QWidget {
  public:
    MainWindow();

    // Builds the controls of the window itself and of the pages shown at start (page 0 of every
    // tab control).
    void buildStartPages();
    // Builds the controls shown with one page (its nested tab controls' first pages included),
    // the pages holding it first; nothing for a page already built.
    void buildPage(std::string_view tabControl, int page);
    // Builds the next page not built yet, in the definition's order; false once none is left.
    bool buildNextPage();
    // Builds every page not built yet.
    void buildRemainingPages();
    // Every page but the first of each tab control, in the definition's order.
    const std::vector<PageRef>& laterPages() const { return laterPages_; }

    // The control with that form name, or nullptr while it is not built.
    QWidget* control(std::string_view name) const;

    const HandbookFace& face() const { return face_; }

    struct BuiltControl {
        const ControlDef* definition;
        QWidget* widget;
    };
    const std::vector<BuiltControl>& builtControls() const { return built_; }
    // Told of each control built from now on.
    std::function<void(const ControlDef&, QWidget&)> onBuilt;

  protected:
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    template <typename Wanted> void build(Wanted wanted);
    void finish(const ControlDef& control, QWidget& widget);
    QWidget* containerFor(std::string_view parent, int page);
    void fitOuterSize();
    void placeOnItsScreen();
    void holdSize(QSize client);

    const HandbookFace face_;
    const CaptionIndex captions_; // each edit box's caption, for its accessible name
    const Rect controlsExtent_ = windowControlsExtent();
    std::map<std::string, QWidget*, std::less<>> controls_;
    std::vector<BuiltControl> built_;
    std::size_t finished_ = 0; // built controls whose stacking and caption are done
    QObject* captionFitter_;
    FieldPanelStyle* fieldStyle_;           // the edit boxes' panel
    const std::vector<PageRef> laterPages_; // every page but the first of each tab control
    std::set<std::pair<std::string, int>> builtPages_;
    std::size_t nextPage_ = 0; // in laterPages_
    bool remainingBuilt_ = false;
};

} // namespace steel
