// The stories every window plays beside the headless form: after every step every edit box
// must hold the same text in both, and the same control the keyboard focus. Keys, clicks on
// fields, rows and tabs, pastes, buttons and writes by page logic; no tray and no frame.
#pragma once

#include "tests/support/steps.h"

#include <vector>

namespace steel::testing {

const std::vector<Story>& parityStories();

// The quote list's stories: 加入清单 by click and key, the list's boxes and buttons. After
// every step the list shows the same rows, and 加入清单 and 撤销 are in the same state.
const std::vector<Story>& quoteStories();

} // namespace steel::testing
