// Resource identifiers shared by kestrun.rc and the code.
#pragma once

// The window and tray icon (assets/kestrun.ico: 16, 32, 48 and 128 px).
#define KESTRUN_ICON 1
