// The program's start, as main takes it:
//
//     QApplication application(argc, argv);
//     MainWindow window;
//     window.buildStartPages();          // the pages shown at start
//     QtForm form(window);
//     StartUp(steps).show(form, window); // then, after the first paint, every other page
//
// Each step is one switch of StartSteps; the program takes them all, and a benchmark build of
// it leaves one out to measure what it gains (bench/start_steps.sh). Steps that gained nothing
// measurable were removed: reading fontconfig's configuration on a second thread, mapping the
// heap and the backing store ahead, starting accessibility early, building the first pages in
// the edit boxes' face.
#pragma once

namespace steel {

class MainWindow;
class QtForm;

struct StartSteps {
    // The pages not shown at start built after the first paint, one per turn of the event loop
    // (else all of them before the window is shown). Halves the time to the first paint.
    bool remainingPagesAfterFirstPaint = true;
    // Once every page is built, each page not shown drawn once off screen, one per turn, so
    // that its first visit finds its glyphs and pictures loaded. Takes the first visit of the
    // heaviest pages from several frames to a fraction of one.
    bool pagesDrawnAhead = true;
};

class StartUp {
  public:
    explicit StartUp(StartSteps steps = {}) : steps_(steps) {}

    // Shows the window, whose start pages are built, through its form; schedules the steps
    // that follow the first paint.
    void show(QtForm& form, MainWindow& window) const;

  private:
    StartSteps steps_;
};

} // namespace steel
