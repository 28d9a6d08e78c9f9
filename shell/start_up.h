// The program's start, step by step, as main takes it:
//
//     StartUp start(steps);                 // before the application: the work ahead begins
//     QApplication application(argc, argv);
//     start.applicationStarted();
//     MainWindow window;
//     start.buildStartPages(window);        // the pages shown at start
//     QtForm form(window);
//     start.show(form, window);             // the other pages right after the first paint
//
// Each optional step is one switch of StartSteps; the program runs them all, and a benchmark
// build of it leaves one out to measure what it gains (bench/start_steps.sh).
#pragma once

#include "start_ahead.h"

#include <optional>

namespace steel {

class MainWindow;
class QtForm;

struct StartSteps {
    // fontconfig's configuration read on a second thread while the application connects to
    // the display.
    bool fontConfigurationAhead = true;
    // The heap the window needs grown once and mapped in one call.
    bool heapAhead = true;
    // Accessibility started before the window is built (then the heap mapped again).
    bool accessibilityFirst = true;
    // The start pages built with the edit boxes' face as the application's font.
    bool startPagesInEditFace = true;
    // The window's backing store made at its size when shown and mapped in one call.
    bool backingStoreAhead = true;
    // The pages not shown at start built right after the first paint (else before the show).
    bool remainingPagesAfterFirstPaint = true;
    // Once every page is built, each page not shown drawn once off screen, one per turn of the
    // event loop, so that its first visit finds its glyphs and pictures loaded.
    bool pagesDrawnAhead = true;
};

class StartUp {
  public:
    // Before the QApplication: starts the work done ahead of it.
    explicit StartUp(StartSteps steps = {});

    // Right after the QApplication is made, before the window.
    void applicationStarted();

    // Builds the window's start pages.
    void buildStartPages(MainWindow& window) const;

    // Shows the window through its form; the remaining pages are built once it has painted.
    void show(QtForm& form, MainWindow& window) const;

  private:
    StartSteps steps_;
    std::optional<StartAhead> ahead_;
};

} // namespace steel
