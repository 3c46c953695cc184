// What the program does about trouble with its X server.
#pragma once

namespace win16::backend {

// From now on a lost connection to the X server ends the process at once,
// quietly and with status 0, as a session that ends. Xlib's own answer (a
// message and exit) runs the static teardown, whose SDL calls wait forever
// on the dead connection and spin. A request that names a window that is
// already gone is passed over instead of ending the program.
void HandleDisplayTrouble();

} // namespace win16::backend
