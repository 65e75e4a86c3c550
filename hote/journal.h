#pragma once

namespace fanalis {

// The program's log is Qt's message output, with two corrections.
// - The toolkit stops the program (a fatal message) when the application
//   object finds no display to open. Until `ouvert()`, messages are held:
//   a fatal one then ends the program with code 1 and the one line
//   "fanalis: no display"; otherwise they are passed on in order.
// - The sound server's failure is said once, not at every sound.
class Journal
{
public:
    Journal();
    ~Journal();

    // The application object exists: what was held is passed on.
    void ouvert();
};

}
