#include "signaux.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>
#endif

namespace fanalis {

#ifdef Q_OS_UNIX

namespace {

const int SIGNAUX[] = {SIGTERM, SIGINT, SIGHUP};

// A handler may do next to nothing: it writes one byte that the event loop
// reads. Both ends belong to the one `Signaux` of the process.
int g_paire[2] = {-1, -1};
struct sigaction g_anciens[3];

void recevoir(int)
{
    const int erreur = errno;
    const char octet = 1;
    (void)!::write(g_paire[0], &octet, 1);
    errno = erreur;
}

}

Signaux::Signaux()
{
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, g_paire) != 0)
        return;
    m_notifieur = std::make_unique<QSocketNotifier>(g_paire[1], QSocketNotifier::Read);
    QObject::connect(m_notifieur.get(), &QSocketNotifier::activated, [] {
        char octet;
        (void)!::read(g_paire[1], &octet, 1);
        QCoreApplication::quit();
    });
    struct sigaction action = {};
    action.sa_handler = recevoir;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART | SA_RESETHAND;
    for (int i = 0; i < 3; ++i) {
        ::sigaction(SIGNAUX[i], nullptr, &g_anciens[i]);
        // A signal ignored by whoever started the program (nohup, a shell's
        // background job) stays ignored.
        if (g_anciens[i].sa_handler != SIG_IGN)
            ::sigaction(SIGNAUX[i], &action, nullptr);
    }
}

Signaux::~Signaux()
{
    if (!m_notifieur)
        return;
    for (int i = 0; i < 3; ++i)
        ::sigaction(SIGNAUX[i], &g_anciens[i], nullptr);
    m_notifieur.reset();
    ::close(g_paire[0]);
    ::close(g_paire[1]);
    g_paire[0] = g_paire[1] = -1;
}

#else

Signaux::Signaux() = default;
Signaux::~Signaux() = default;

#endif

}
