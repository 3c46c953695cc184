// What the program does when its X server goes away.
#pragma once

namespace win16::backend {

// From now on a lost connection to the X server ends the process at once,
// quietly and with status 0, as a session that ends. Xlib's own answer (a
// message and exit) runs the static teardown, whose SDL calls wait forever
// on the dead connection and spin.
void EndQuietlyWhenDisplayGoes();

} // namespace win16::backend
