/*
 * Puts a message handler in front of the one Qt had, queueing messages until ouvert and then
 * forwarding them. Its state is global because Qt takes a plain function, so two Journals must not
 * overlap.
 */
#include "journal.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace fanalis {

namespace {

// QMessageLogContext holds bare pointers that may not outlive the call, so the strings are copied.
struct Retenu
{
    QtMsgType type;
    QByteArray fichier, fonction, categorie;
    int ligne;
    QString texte;
};

QtMessageHandler g_precedent = nullptr;
// Only the GUI thread logs while the application object is made.
bool g_retenir = false;
std::vector<Retenu> g_retenus;
std::atomic<bool> g_serveurSonDit {false};

// Without a sound server, the multimedia library says so at each new sound.
bool repetitionServeurSon(const QString &texte)
{
    // exchange returns the former value: false for the first such message, which passes, true for
    // later ones.
    return texte.startsWith(QLatin1String("PulseAudioService: ")) && g_serveurSonDit.exchange(true);
}

void recevoir(QtMsgType type, const QMessageLogContext &contexte, const QString &texte)
{
    if (g_retenir) {
        if (type == QtFatalMsg) {
            std::fputs("fanalis: no display\n", stderr);
            std::_Exit(1);
        }
        g_retenus.push_back({type, contexte.file, contexte.function, contexte.category, contexte.line, texte});
        return;
    }
    if (!repetitionServeurSon(texte))
        g_precedent(type, contexte, texte);
}

}

Journal::Journal()
{
    // Set before the handler is installed: a message arriving before g_precedent is assigned is
    // queued, not sent through a null pointer.
    g_retenir = true;
    g_precedent = qInstallMessageHandler(recevoir);
}

Journal::~Journal()
{
    // Does nothing more when ouvert has already run, the queue being empty.
    ouvert();
    qInstallMessageHandler(g_precedent);
}

void Journal::ouvert()
{
    g_retenir = false;
    for (const Retenu &r : g_retenus) {
        const QMessageLogContext contexte(r.fichier.constData(), r.ligne, r.fonction.constData(),
                                          r.categorie.constData());
        g_precedent(r.type, contexte, r.texte);
    }
    g_retenus.clear();
}

}
