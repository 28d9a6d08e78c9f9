// The main window, built in one pass from the window definition: every control with its
// place, initial text and look. It holds no page logic; QtForm binds its events.
#pragma once

#include <QWidget>

#include <map>
#include <string>
#include <string_view>

namespace steel {

class MainWindow final : public QWidget {
  public:
    MainWindow();

    // The control with that form name, or nullptr.
    QWidget* control(std::string_view name) const;

  protected:
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

  private:
    void build();
    QWidget* containerFor(std::string_view parent, int page) const;
    void fitOuterSize();

    std::map<std::string, QWidget*, std::less<>> controls_;
};

} // namespace steel
