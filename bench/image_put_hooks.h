// The X libraries' two ways of putting an image on the server, taken over in the program they
// are linked or preloaded into: each calls the real function, then onImagePut(). A window's
// paint ends with one of them, so a probe sees every paint reach the screen without the
// program knowing. Each probe defines onImagePut() once.
#pragma once

namespace steel::bench {

void onImagePut();

} // namespace steel::bench
