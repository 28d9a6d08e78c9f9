// The program's start, as main takes it:
//
//     QApplication application(argc, argv);
//     const StartUp start(steps);
//     MainWindow window;
//     start.buildStartPages(window); // the pages shown at start
//     QtForm form(window);
//     start.show(form, window);      // then, after the first paint, every other page
//
// Each step is one switch of StartSteps; the program takes them all, and a benchmark build of
// it leaves one out to measure what it gains (bench/start_steps.sh). Steps that gained nothing
// measurable were removed: reading fontconfig's configuration on a second thread, mapping the
// heap and the backing store ahead, starting accessibility early.
#pragma once

namespace steel {

class MainWindow;
class QtForm;

struct StartSteps {
    // The start pages built with the edit boxes' face as the application's font: an edit box
    // lays out its empty text once while it is made, in the application's font, before it gets
    // its look's; so the desktop's font is not loaded at start at all: 0.2 MB less peak
    // memory (the time it saves is within the noise).
    bool startPagesInEditFace = true;
    // The pages not shown at start built after the first paint, one per turn of the event loop
    // (else all of them before the window is shown): without it the first paint comes 1.3 to
    // 1.9 times later.
    bool remainingPagesAfterFirstPaint = true;
    // Once every page is built, each page not shown drawn once off screen, one per turn, so
    // that its first visit finds its glyphs and pictures loaded: the heaviest first visits
    // come down from up to three frames to well under one.
    bool pagesDrawnAhead = true;
};

class StartUp {
  public:
    explicit StartUp(StartSteps steps = {}) : steps_(steps) {}

    // Builds the window's start pages: MainWindow::buildStartPages().
    void buildStartPages(MainWindow& window) const;

    // Shows the window, whose start pages are built, through its form; schedules the steps
    // that follow the first paint.
    void show(QtForm& form, MainWindow& window) const;

  private:
    StartSteps steps_;
};

} // namespace steel
