#pragma once

namespace fanalis {

// A program of the Windows subsystem starts without standard streams. Started
// from a console, it writes to that console: the frame reports, the fake
// provider's lines and the log. Streams redirected to a file or a pipe are
// kept as they are.
void rejoindreConsole();

}
