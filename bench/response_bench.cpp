// Response of the window to a user's action: from the arrival of the action's first input
// event in the application (an event filter) to the end of the paint it causes (the last image
// put on the X server before the windows fall quiet: bench/flush_probe.h), against floors of
// plain Qt widgets in windows of the same size. First visits of pages run in fresh processes
// of this program, each building the window as the program's start does. Needs an X display
// (bench/response_bench.sh starts Xvfb).
//
// Usage: response_bench [SAMPLES, default 41]
//        response_bench --only keystroke|row|tab|list SAMPLES   one steady action, for a
//                                                              profiler
// PAGES_NOT_DRAWN_AHEAD=1 in the environment starts the window without that step.
//        response_bench --first-visits          every page once, in order: "INDEX ms" lines
//        response_bench --visit-at-start INDEX  that page, clicked as soon as the window has
//                                               painted: "ms" from the first paint
#include "flush_probe.h"

#include "looks.h"
#include "main_window.h"
#include "qt_form.h"
#include "section_view.h"
#include "start_up.h"
#include "tab_control.h"

#include "bench/quantile.h"
#include "pages/controls.h"
#include "pages/form_definition.h"
#include "pages/quote_book.h"
#include "pages/row_table.h"
#include "pages/section_search_page.h"

#include <QApplication>
#include <QEventLoop>
#include <QLabel>
#include <QLineEdit>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <dlfcn.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace steel::bench {
namespace {

constexpr QSize kWindowSize(584, 431);
constexpr int kQuietMs = 40;     // no flush for this long: the action's paint is over
constexpr int kLimitMs = 120000; // an action whose paint never comes: only a hang
constexpr int kBlock = 5;
constexpr int kStartWorkMs = 1500; // samples of one window before the other's turn

std::int64_t nowNanoseconds() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Runs the event loop for a while; it wakes for every event as the program's own loop does.
void runFor(int milliseconds) {
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

// The time of the last flush once the windows have been quiet for kQuietMs after at least one
// flush past `countBefore`; 0 when none came.
std::int64_t lastFlushWhenQuiet(std::uint64_t countBefore) {
    const std::int64_t limit = nowNanoseconds() + std::int64_t{kLimitMs} * 1'000'000;
    while (nowNanoseconds() < limit) {
        runFor(5);
        const FlushRecord flushed = flushes();
        if (flushed.count > countBefore &&
            nowNanoseconds() - flushed.lastNanoseconds >= std::int64_t{kQuietMs} * 1'000'000) {
            return flushed.lastNanoseconds;
        }
    }
    return 0;
}

// Runs the event loop until no flush has come for kQuietMs.
void settle() {
    const std::int64_t quiet = std::int64_t{kQuietMs} * 1'000'000;
    const std::int64_t from = nowNanoseconds();
    while (nowNanoseconds() - std::max(from, flushes().lastNanoseconds) < quiet) {
        runFor(5);
    }
}

// When the first key or mouse press of an action reaches the application.
class ArrivalProbe final : public QObject {
  public:
    ArrivalProbe() { QCoreApplication::instance()->installEventFilter(this); }
    void arm() { arrival_ = 0; }
    std::int64_t arrival() const { return arrival_; }

    bool eventFilter(QObject*, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (arrival_ == 0 && (type == QEvent::KeyPress || type == QEvent::MouseButtonPress)) {
            arrival_ = nowNanoseconds();
        }
        return false;
    }

  private:
    std::int64_t arrival_ = 0;
};

// Milliseconds from the action's first input to the last flush it causes.
std::optional<double> respond(ArrivalProbe& probe, const std::function<void()>& act) {
    const std::uint64_t before = flushes().count;
    probe.arm();
    act();
    const std::int64_t flushed = lastFlushWhenQuiet(before);
    if (flushed == 0 || probe.arrival() == 0 || flushed < probe.arrival()) {
        return std::nullopt;
    }
    return double(flushed - probe.arrival()) / 1e6;
}

void click(QWidget& widget, QPoint at) {
    QWidget* window = widget.window();
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, widget.mapTo(window, at));
}

void press(QWidget& window, Qt::Key key) {
    QTest::keyClick(window.windowHandle(), key);
}

void activate(QWidget& window) {
    window.activateWindow();
    (void)QTest::qWaitForWindowActive(&window);
    settle();
}

// --- the window as the program starts it ---

class Program {
  public:
    Program()
        : book_(pathOf(folder_), std::chrono::system_clock::now()), form_(window_, {}, &desktop_) {
        form_.useQuoteBook(book_);
        // The start without its pages drawn ahead, to measure what that step gains.
        const StartUp start({.pagesDrawnAhead = std::getenv("PAGES_NOT_DRAWN_AHEAD") == nullptr});
        start.buildStartPages(window_);
        window_.move(0, 0);
        start.show(form_, window_);
    }

    MainWindow& window() { return window_; }
    // The quote list, saved in a folder of its own, as the program keeps it.
    QuoteBook& book() { return book_; }
    TabControl& tabs(std::string_view name) {
        return *dynamic_cast<TabControl*>(window_.control(name));
    }

    // A click on the tab of a page, its tab control's own page made current first.
    void clickTab(std::string_view tabControl, int page) {
        const PageRef parent = pageOf(tabControl);
        if (!parent.tabControl.empty() && tabs(parent.tabControl).currentIndex() != parent.page) {
            clickTab(parent.tabControl, parent.page);
            settle();
        }
        TabControl& control = tabs(tabControl);
        click(*control.header(), control.tabRect(page).center());
    }

  private:
    // The desktop's tray and programs are not part of a response.
    class QuietDesktop final : public Desktop {
      public:
        bool hasSystemTray() const override { return false; }
        bool startProgram(ExternalProgram) override { return true; }
        void exitProgram(int) override {}
    };

    static std::filesystem::path pathOf(const QTemporaryDir& folder) {
        return std::filesystem::path(folder.path().toStdU16String());
    }

    QuietDesktop desktop_;
    QTemporaryDir folder_;
    QuoteBook book_; // outlives the form that shows it
    MainWindow window_;
    QtForm form_;
};

// Pages in the order of the definition: every page but the first of each tab control (those
// are shown with their tab control's page).
struct PageVisit {
    std::string_view tabControl;
    int page;
    std::string_view title;
};

std::vector<PageVisit> pagesToVisit() {
    std::vector<PageVisit> pages;
    for (const ControlDef& control : controlDefinitions()) {
        if (control.kind != ControlKind::TabControl) {
            continue;
        }
        for (const TabPageDef& page : tabPagesOf(control.name)) {
            if (page.index > 0) {
                pages.push_back({control.name, page.index, page.title});
            }
        }
    }
    return pages;
}

// --- floors: plain Qt widgets in windows of the same size ---

std::unique_ptr<QWidget> floorWindow(QPoint at, const QFont& font) {
    auto window = std::make_unique<QWidget>();
    window->setFixedSize(kWindowSize);
    window->setFont(font);
    window->move(at);
    return window;
}

QTabWidget* tabsFloor(QWidget* window) {
    auto* tabs = new QTabWidget(window);
    tabs->setGeometry(QRect(QPoint(0, 0), kWindowSize));
    for (int page = 0; page < 14; ++page) {
        auto* label = new QLabel(QStringLiteral("钢板理论重量计算 %1").arg(page));
        tabs->addTab(label, QStringLiteral("页%1").arg(page));
    }
    window->show();
    return tabs;
}

QTableWidget* tableFloor(QWidget* window) {
    auto* table = new QTableWidget(40, 3, window);
    table->setGeometry(1, 49, 340, 328);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    for (int row = 0; row < table->rowCount(); ++row) {
        table->setItem(row, 0,
                       new QTableWidgetItem(QStringLiteral("%1×%1×%2").arg(row + 20).arg(3)));
        table->setItem(row, 1, new QTableWidgetItem(QString::number(1.5 + row * 0.25, 'f', 3)));
        table->setItem(row, 2, new QTableWidgetItem(QStringLiteral("角钢")));
    }
    window->show();
    return table;
}

QLineEdit* editFloor(QWidget* window) {
    auto* edit = new QLineEdit(window);
    edit->setGeometry(120, 80, 150, 24);
    window->show();
    edit->setFocus();
    return edit;
}

// A keystroke in the plate page changes three boxes: the input and two results. This floor
// does the same with plain line edits, to tell that work from the window's own.
QLineEdit* threeEditsFloor(QWidget* window) {
    auto* input = new QLineEdit(window);
    input->setGeometry(120, 80, 150, 24);
    auto* weight = new QLineEdit(window);
    weight->setGeometry(120, 140, 150, 24);
    auto* area = new QLineEdit(window);
    area->setGeometry(120, 200, 150, 24);
    for (QLineEdit* result : {weight, area}) {
        result->setReadOnly(true);
    }
    QObject::connect(input, &QLineEdit::textEdited, weight, [weight, area](const QString& text) {
        const double thickness = text.toDouble();
        weight->setText(QString::number(thickness * 7.85, 'f', 3));
        area->setText(QString::number(thickness * 2.2, 'f', 3));
    });
    window->show();
    input->setFocus();
    return input;
}

// 型钢查询's floor: a line edit filtering a plain list of every current row by designation,
// the rows the page lists for a blank query. Returns the edit.
// Every cell of a RowTable into a plain item model of as many rows.
void fillItems(QStandardItemModel& model, const RowTable& rows) {
    model.setRowCount(rows.rowCount());
    for (int row = 0; row < rows.rowCount(); ++row) {
        for (int column = 0; column < rows.columnCount(); ++column) {
            const std::string_view cell = rows.cell(row, column);
            model.setItem(
                row, column,
                new QStandardItem(QString::fromUtf8(cell.data(), qsizetype(cell.size()))));
        }
    }
}

QStandardItemModel* itemModel(const RowTable& rows, QObject* parent) {
    auto* model = new QStandardItemModel(0, rows.columnCount(), parent);
    fillItems(*model, rows);
    return model;
}

QTableView* plainListView(QWidget* window, QRect at, QAbstractItemModel* model) {
    auto* view = new QTableView(window);
    view->setGeometry(at);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setModel(model);
    return view;
}

// A line edit filtering a plain list of every current row by designation, the rows the page
// lists for a blank query. With `wholePage`, each key also does what else the page shows
// anew, with plain widgets: a second list of a row's properties filled or emptied, a drawing
// repainted and three line edits written. Returns the edit.
QLineEdit* searchFloor(QWidget* window, bool wholePage) {
    auto* edit = new QLineEdit(window);
    edit->setGeometry(70, 49, 200, 24);
    auto* filter = new QSortFilterProxyModel(window);
    filter->setSourceModel(itemModel(resultRows(searchSections("")), window));
    QTableView* view = plainListView(window, QRect(30, 79, 370, 150), filter);
    const auto found = searchSections("HN400×200");
    const RowTable properties = propertyRows(found.front());
    auto* propertyModel = itemModel(properties, window);
    QTableView* propertyView = plainListView(window, QRect(30, 261, 370, 112), propertyModel);
    auto* drawing = new QLabel(window);
    drawing->setGeometry(406, 49, 160, 170);
    std::array<QLineEdit*, 3> outputs{};
    for (std::size_t box = 0; box < outputs.size(); ++box) {
        outputs[box] = new QLineEdit(window);
        outputs[box]->setGeometry(30 + 180 * int(box), 234, 170, 22);
        outputs[box]->setReadOnly(true);
    }
    propertyView->setVisible(wholePage);
    drawing->setVisible(wholePage);
    for (QLineEdit* output : outputs) {
        output->setVisible(wholePage);
    }
    QObject::connect(edit, &QLineEdit::textEdited, filter, [=](const QString& text) {
        filter->setFilterFixedString(QString(text).replace(QLatin1Char('*'), QChar(0x00D7)));
        view->selectRow(0);
        if (!wholePage) {
            return;
        }
        const bool any = filter->rowCount() > 0;
        fillItems(*propertyModel, any ? properties : RowTable{properties.columns, {}});
        drawing->setText(any ? QStringLiteral("I") : QString());
        for (QLineEdit* output : outputs) {
            output->setText(any ? QStringLiteral("HN396×199×7×11") : QString());
        }
    });
    window->show();
    edit->setFocus();
    return edit;
}

// --- the steady actions ---

struct Series {
    std::vector<double> program;
    std::vector<double> floor;
};

// Samples of the program's action and of the floor's in blocks, in turn.
Series measure(ArrivalProbe& probe, int samples, const std::function<void(int)>& program,
               const std::function<void()>& programReady, const std::function<void(int)>& floor,
               const std::function<void()>& floorReady) {
    Series series;
    while (int(series.program.size()) < samples || int(series.floor.size()) < samples) {
        const bool programTurn = series.program.size() <= series.floor.size();
        (programTurn ? programReady : floorReady)();
        std::vector<double>& into = programTurn ? series.program : series.floor;
        for (int sample = 0; sample < kBlock && int(into.size()) < samples; ++sample) {
            const int index = int(into.size());
            if (const auto time = respond(probe, [&] { (programTurn ? program : floor)(index); })) {
                into.push_back(*time);
            } else {
                std::fprintf(stderr, "an action painted nothing\n");
                std::exit(1);
            }
        }
    }
    return series;
}

void printSeries(const char* action, const Series& series) {
    const double program = quantile(series.program, 0.5);
    const double floor = quantile(series.floor, 0.5);
    std::printf("%-34s %6.2f / %6.2f ms   floor %6.2f / %6.2f ms   ratio %.2f / %.2f\n", action,
                program, quantile(series.program, 0.9), floor, quantile(series.floor, 0.9),
                program / floor, quantile(series.program, 0.9) / quantile(series.floor, 0.9));
}

// `only` names one action to measure alone (keystroke, row, tab), for a profiler.
void steadyActions(int samples, std::string_view only) {
    const auto wanted = [only](std::string_view action) { return only.empty() || only == action; };
    ArrivalProbe probe;
    Program program;
    MainWindow& window = program.window();
    (void)QTest::qWaitForWindowExposed(&window);
    // The floors in the handbook's face, beside the window.
    const QFont font = HandbookFace().font(14, false);
    const auto editWindow = floorWindow(QPoint(600, 0), font);
    const auto tabsWindow = floorWindow(QPoint(0, 480), font);
    const auto tableWindow = floorWindow(QPoint(600, 480), font);
    const auto editsWindow = floorWindow(QPoint(1200, 0), font);
    QLineEdit* edit = editFloor(editWindow.get());
    QLineEdit* edits = threeEditsFloor(editsWindow.get());
    QTabWidget* tabs = tabsFloor(tabsWindow.get());
    QTableWidget* table = tableFloor(tableWindow.get());
    settle();
    std::printf("action (median / p90)             program             floor of plain Qt\n");

    // Keystrokes in the plate page's first field: a digit, then Backspace.
    const auto keystroke = [](QWidget& target) {
        return
            [&target](int index) { press(target, index % 2 == 0 ? Qt::Key_5 : Qt::Key_Backspace); };
    };
    const auto programField = [&] {
        if (program.tabs(control::mainTabs).currentIndex() != 0) {
            program.clickTab(control::mainTabs, 0);
        }
        activate(window);
        auto* field = dynamic_cast<QLineEdit*>(window.control(kFirstFocus));
        click(*field, QPoint(field->width() - 3, field->height() / 2));
        settle();
    };
    if (wanted("keystroke")) {
        printSeries("keystroke in an input",
                    measure(probe, samples, keystroke(window), programField,
                            keystroke(*edit->window()), [&] { activate(*edit->window()); }));
        printSeries(" against three edits, two written",
                    measure(probe, samples, keystroke(window), programField,
                            keystroke(*edits->window()), [&] { activate(*edits->window()); }));
    }

    // Clicks on two rows of a section table in turn.
    auto& view = *dynamic_cast<SectionView*>(window.control(control::iBeam::table));
    const auto programTable = [&] {
        if (program.tabs(control::mainTabs).currentIndex() != 1) {
            program.clickTab(control::mainTabs, 1);
            settle();
        }
    };
    const auto rowAt = [](QTableView& on, int index) {
        const QModelIndex cell = on.model()->index(2 + index % 2, 0);
        click(*on.viewport(), on.visualRect(cell).center());
    };
    if (wanted("row")) {
        printSeries("row click on a section table",
                    measure(
                        probe, samples, [&](int index) { rowAt(view, index); }, programTable,
                        [&](int index) { rowAt(*table, index); }, [] {}));
    }

    // Keystrokes in 型钢查询's query, a name's last digit typed and deleted: HN400*200 finds
    // two rows of each table, HN400*20 none; the results, the chosen row's properties and its
    // drawing are shown anew each time.
    auto* query = dynamic_cast<QLineEdit*>(window.control(control::sectionSearch::query));
    const auto searchPage = [&] {
        if (program.tabs(control::mainTabs).currentIndex() != 12 ||
            program.tabs(control::toolTabs).currentIndex() != 3) {
            program.clickTab(control::toolTabs, 3);
            settle();
            QTest::keyClicks(query, QStringLiteral("HN400*20"));
        }
        activate(window);
        click(*query, QPoint(query->width() - 3, query->height() / 2));
        settle();
    };
    const auto searchFloorReady = [&](QLineEdit* floorEdit) {
        return [&, floorEdit] {
            if (floorEdit->text().isEmpty()) {
                QTest::keyClicks(floorEdit, QStringLiteral("HN400*20"));
            }
            activate(*floorEdit->window());
        };
    };
    const auto lastDigit = [](QWidget& target) {
        return
            [&target](int index) { press(target, index % 2 == 0 ? Qt::Key_0 : Qt::Key_Backspace); };
    };
    if (wanted("search")) {
        // The two floors in turn in the last free place on the screen.
        for (const bool wholePage : {false, true}) {
            const auto floor = floorWindow(QPoint(1200, 480), font);
            QLineEdit* edit = searchFloor(floor.get(), wholePage);
            settle();
            printSeries(wholePage ? " against the page's widgets, plain"
                                  : "query keystroke, section search",
                        measure(probe, samples, lastDigit(window), searchPage, lastDigit(*floor),
                                searchFloorReady(edit)));
        }
    }

    // Keystrokes in the list page's price box, each a change of the list and a save of it:
    // with the disk held, so that no flush ends while the keys are typed, against the same
    // keystrokes with the disk free. Saving is the worker's, so a slow disk should delay no
    // keystroke.
    const auto holdDisk = reinterpret_cast<void (*)(int)>(dlsym(RTLD_DEFAULT, "slowFlushHold"));
    const auto heldFlushes = reinterpret_cast<int (*)()>(dlsym(RTLD_DEFAULT, "slowFlushHeld"));
    if (wanted("list") && (holdDisk == nullptr || heldFlushes == nullptr)) {
        std::printf("price keystroke with a slow disk: not measured (bench/response_bench.sh "
                    "preloads the slow disk)\n");
    } else if (wanted("list")) {
        for (int row = 0; row < 20; ++row) {
            (void)program.book().list().add(
                {"中厚板", "10×2200×12000", "12", "1", "2072.40", "3850"});
        }
        auto& list = *dynamic_cast<QTableView*>(window.control(control::quotePage::list));
        auto* price = dynamic_cast<QLineEdit*>(window.control(control::quotePage::price));
        const auto listPage = [&](bool diskHeld) {
            return [&, diskHeld] {
                holdDisk(diskHeld ? 1 : 0);
                if (program.tabs(control::mainTabs).currentIndex() != 12 ||
                    program.tabs(control::toolTabs).currentIndex() != 2) {
                    program.clickTab(control::toolTabs, 2);
                    settle();
                    click(*list.viewport(), list.visualRect(list.model()->index(0, 0)).center());
                    settle();
                }
                activate(window);
                click(*price, QPoint(price->width() - 3, price->height() / 2));
                settle();
            };
        };
        printSeries("price keystroke, disk held",
                    measure(probe, samples, keystroke(window), listPage(true), keystroke(window),
                            listPage(false)));
        holdDisk(0);
        program.book().finishSaving();
        // Each held flush was a save still on its way while keys were typed.
        std::printf("  flushes held while typing: %d\n", heldFlushes());
    }

    // Two pages seen before, in turn.
    const auto programPages = [&] {
        program.clickTab(control::mainTabs, 3);
        settle();
    };
    const auto floorPages = [&] {
        tabs->setCurrentIndex(3);
        settle();
    };
    if (wanted("tab")) {
        printSeries(
            "tab switch to a page seen before",
            measure(
                probe, samples,
                [&](int index) { program.clickTab(control::mainTabs, index % 2 == 0 ? 1 : 3); },
                programPages,
                [&](int index) {
                    QTabBar& bar = *tabs->tabBar();
                    click(bar, bar.tabRect(index % 2 == 0 ? 1 : 3).center());
                },
                floorPages));
    }
}

// --- first visits, each in a fresh process ---

int firstVisits() {
    ArrivalProbe probe;
    Program program;
    (void)QTest::qWaitForWindowExposed(&program.window());
    runFor(kStartWorkMs); // what the start leaves for after the first paint
    settle();
    const std::vector<PageVisit> pages = pagesToVisit();
    for (std::size_t index = 0; index < pages.size(); ++index) {
        const PageVisit& page = pages[index];
        const PageRef parent = pageOf(page.tabControl);
        if (!parent.tabControl.empty() &&
            program.tabs(parent.tabControl).currentIndex() != parent.page) {
            program.clickTab(parent.tabControl, parent.page);
            settle();
        }
        const auto time = respond(probe, [&] { program.clickTab(page.tabControl, page.page); });
        std::printf("%zu %.3f\n", index, time.value_or(-1));
    }
    return 0;
}

int visitAtStart(std::size_t index) {
    const std::vector<PageVisit> pages = pagesToVisit();
    if (index >= pages.size() || !pageOf(pages[index].tabControl).tabControl.empty()) {
        return 2; // only the pages of the window's own tab control are a click away at start
    }
    Program program;
    while (flushes().count == 0) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
    const std::int64_t firstPaint = flushes().lastNanoseconds;
    const std::uint64_t before = flushes().count;
    program.clickTab(pages[index].tabControl, pages[index].page);
    const std::int64_t flushed = lastFlushWhenQuiet(before);
    std::printf("%.3f\n", flushed == 0 ? -1.0 : double(flushed - firstPaint) / 1e6);
    return 0;
}

// Runs this program with the arguments; its output's lines.
std::vector<std::string> runChild(const std::string& self, const std::string& arguments) {
    std::vector<std::string> lines;
    FILE* child = popen((self + " " + arguments).c_str(), "r");
    if (child == nullptr) {
        return lines;
    }
    char line[256];
    while (std::fgets(line, sizeof line, child) != nullptr) {
        lines.emplace_back(line);
    }
    pclose(child);
    return lines;
}

void firstVisitsInFreshProcesses(const std::string& self, int samples) {
    const std::vector<PageVisit> pages = pagesToVisit();
    std::map<std::size_t, std::vector<double>> times;
    const int runs = std::max(2, samples / 4);
    for (int run = 0; run < runs; ++run) {
        for (const std::string& line : runChild(self, "--first-visits")) {
            std::size_t index = 0;
            double time = 0;
            if (std::sscanf(line.c_str(), "%zu %lf", &index, &time) == 2 && time >= 0) {
                times[index].push_back(time);
            }
        }
    }
    std::printf("\nfirst visit of each page, %d fresh windows (median / p90, ms):\n", runs);
    std::vector<double> all;
    for (const auto& [index, values] : times) {
        const PageVisit& page = pages[index];
        std::printf("  %s page %d %-12.*s %6.2f / %6.2f\n", std::string(page.tabControl).c_str(),
                    page.page, int(page.title.size()), page.title.data(), quantile(values, 0.5),
                    quantile(values, 0.9));
        all.insert(all.end(), values.begin(), values.end());
    }
    std::printf("  all pages: median %.2f, p90 %.2f, worst page p90 %.2f\n", quantile(all, 0.5),
                quantile(all, 0.9), [&] {
                    double worst = 0;
                    for (const auto& entry : times) {
                        worst = std::max(worst, quantile(entry.second, 0.9));
                    }
                    return worst;
                }());

    std::vector<double> atStart;
    std::vector<std::size_t> ownPages;
    for (std::size_t index = 0; index < pages.size(); ++index) {
        if (pageOf(pages[index].tabControl).tabControl.empty()) {
            ownPages.push_back(index);
        }
    }
    for (int run = 0; run < samples; ++run) {
        const std::size_t index = ownPages[std::size_t(run) % ownPages.size()];
        for (const std::string& line :
             runChild(self, "--visit-at-start " + std::to_string(index))) {
            double time = 0;
            if (std::sscanf(line.c_str(), "%lf", &time) == 1 && time >= 0) {
                atStart.push_back(time);
            }
        }
    }
    std::printf("first visit clicked at the first paint, %zu fresh windows: from the first "
                "paint to the page's, median %.2f, p90 %.2f ms\n",
                atStart.size(), quantile(atStart, 0.5), quantile(atStart, 0.9));
}

} // namespace
} // namespace steel::bench

int main(int argc, char* argv[]) {
    using namespace steel::bench;
    QApplication application(argc, argv);
    // A blinking caret would paint on its own between actions.
    QApplication::setCursorFlashTime(0);
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "--first-visits") {
        return firstVisits();
    }
    if (mode == "--visit-at-start" && argc > 2) {
        return visitAtStart(std::size_t(std::atoi(argv[2])));
    }
    if (mode == "--only" && argc > 3) {
        steadyActions(std::clamp(std::atoi(argv[3]), 1, 10000), argv[2]);
        return 0;
    }
    const int samples = argc > 1 ? std::clamp(std::atoi(argv[1]), 1, 1000) : 41;
    if (FILE* load = std::fopen("/proc/loadavg", "r")) {
        char line[128] = {};
        if (std::fgets(line, sizeof line, load) != nullptr) {
            std::printf("load average: %s", line);
        }
        std::fclose(load);
    }
    steadyActions(samples, {});
    firstVisitsInFreshProcesses(argv[0], samples);
    return 0;
}
