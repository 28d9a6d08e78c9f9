// kestrun_page_tour: the way through every page of the window as a user clicks it, from the
// start: one line per page, its name and the tab clicks (client coordinates) that lead there
// from the page before, e.g. "03-工字钢 70,30". The tabs' places come from the window itself,
// built offscreen, so they follow the definition and the fonts of this machine.
#include "main_window.h"
#include "qt_form.h"
#include "tab_control.h"
#include "text_convert.h"

#include "pages/form_definition.h"

#include <QApplication>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace steel {
namespace {

using PagePath = std::vector<std::pair<std::string_view, int>>; // tab control, page

struct Stop {
    std::string name;
    PagePath path;
};

std::vector<std::string_view> tabControlsOn(PageRef page) {
    std::vector<std::string_view> found;
    for (const ControlDef& control : controlDefinitions()) {
        const PageRef at = pageOf(control.name);
        if (control.kind == ControlKind::TabControl && at.tabControl == page.tabControl &&
            at.page == page.page) {
            found.push_back(control.name);
        }
    }
    return found;
}

// Every page that holds no tab control of its own, in the order of the tabs.
void collectStops(std::string_view tabControl, PagePath& path, const std::string& name,
                  std::vector<Stop>& stops) {
    for (const TabPageDef& page : tabPagesOf(tabControl)) {
        path.emplace_back(tabControl, page.index);
        const std::string named =
            name.empty() ? std::string(page.title) : name + "-" + std::string(page.title);
        const std::vector<std::string_view> inner = tabControlsOn({tabControl, page.index});
        if (inner.empty()) {
            stops.push_back({named, path});
        }
        for (const std::string_view nested : inner) {
            collectStops(nested, path, named, stops);
        }
        path.pop_back();
    }
}

int tour() {
    MainWindow window;
    window.buildStartPages();
    QtForm form(window);
    window.show(); // as the program shows it, without its tray icon
    window.buildRemainingPages();
    std::vector<Stop> stops;
    PagePath path;
    for (const std::string_view top : tabControlsOn({})) {
        collectStops(top, path, {}, stops);
    }
    int number = 0;
    for (const Stop& stop : stops) {
        std::printf("%02d-%s", ++number, stop.name.c_str());
        for (const auto& [name, page] : stop.path) {
            auto* tabs = dynamic_cast<TabControl*>(window.control(name));
            if (tabs == nullptr || tabs->currentIndex() == page) {
                continue;
            }
            const QPoint at = tabs->header()->mapTo(&window, tabs->tabRect(page).center());
            std::printf(" %d,%d", at.x(), at.y());
            tabs->clickTab(page);
        }
        std::printf("\n");
    }
    return 0;
}

} // namespace
} // namespace steel

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    return steel::tour();
}
