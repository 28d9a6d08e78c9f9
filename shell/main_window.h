// The main window, built from the window definition: every control with its place, initial
// text and look. It holds no page logic; QtForm binds its events.
//
// The controls of the pages shown at start are built first; those of every other page right
// after the window's first paint, or at once when any of them is asked for, so the window
// appears without waiting for pages the user has not opened yet.
#pragma once

#include "looks.h"
#include "placement.h"

#include "pages/form_definition.h"

#include <QWidget>

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace steel {

class MainWindow final : public QWidget {
  public:
    MainWindow();

    // The control with that form name, or nullptr; builds the remaining pages first when the
    // control is not built yet.
    QWidget* control(std::string_view name);

    // Builds the controls of the pages not shown at start; does nothing the second time.
    void completeBuild();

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
    void paintEvent(QPaintEvent* event) override;

  private:
    void build(bool startPagesOnly);
    void finish(const ControlDef& control, QWidget& widget);
    QWidget* containerFor(std::string_view parent, int page);
    void fitOuterSize();
    void placeOnItsScreen();
    void holdSize(QSize client);
    void prepareBackingStore();

    const HandbookFace face_;
    const CaptionIndex captions_; // each edit box's caption, for its accessible name
    const Rect controlsExtent_ = windowControlsExtent();
    std::map<std::string, QWidget*, std::less<>> controls_;
    std::vector<BuiltControl> built_;
    std::size_t finished_ = 0; // built controls whose stacking and caption are done
    QObject* captionFitter_;
    bool complete_ = false;
    bool completionScheduled_ = false;
};

} // namespace steel
