#pragma once

#include <QUrl>

namespace fanalis {

// Starts the program with the given root scene: names, flags, application
// object, the settings file checked, view, provider, controller map, frame
// statistics, window; runs the event loop. Returns 0 after --help or
// --version and 2 for a wrong flag, both without a window; 1 without showing
// a window when the root scene does not load; else the event loop's result.
// The replay commands (rediffusion.h) run instead, without a window, when the
// command line asks for one.
int lancer(int argc, char **argv, const QUrl &scene);

// The process identity, set before the application object is created.
void nommerProcessus();

}
