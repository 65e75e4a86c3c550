#pragma once

#include <memory>

class QSocketNotifier;

namespace fanalis {

// SIGTERM, SIGINT and SIGHUP (a logout, Ctrl+C, `timeout`) end the program
// as closing its window does: the event loop returns 0, after the scene has
// written what it still held. A second signal of the same kind ends it at
// once. Made once the application object exists; systems other than Unix
// keep their own handling.
class Signaux
{
public:
    Signaux();
    ~Signaux();

private:
    std::unique_ptr<QSocketNotifier> m_notifieur;
};

}
