/*
 * Gathers frame counts in three atomics and turns them into one line of text per report. rapport()
 * empties the atomics as it reads them, so a frame is counted in one report only.
 */
#include "statistiques.h"

#include <cstdio>

namespace fanalis {

void Statistiques::image()
{
    m_images.fetchAndAddRelaxed(1);
    if (m_intervalle.isValid()) {
        const qint64 ns = m_intervalle.nsecsElapsed();
        qint64 plusLong = m_plusLong.loadRelaxed();
        // A failed exchange reloads plusLong, so the loop ends once the stored maximum reaches ns.
        while (ns > plusLong && !m_plusLong.testAndSetRelaxed(plusLong, ns, plusLong)) {
        }
        if (ns > RETARD_NS)
            m_retards.fetchAndAddRelaxed(1);
    }
    m_intervalle.start();
}

void Statistiques::rapport()
{
    const int images = m_images.fetchAndStoreRelaxed(0);
    const int retards = m_retards.fetchAndStoreRelaxed(0);
    const qint64 plusLong = m_plusLong.fetchAndStoreRelaxed(0);
    const QByteArray texte = ligne(images, plusLong, retards);
    std::fwrite(texte.constData(), 1, size_t(texte.size()), stdout);
    std::fflush(stdout);
}

QByteArray Statistiques::ligne(int images, qint64 plusLong, int retards)
{
    // 16650000 ns becomes 16700000, printed as 16.7.
    const qint64 v = plusLong + 50000;
    char texte[96];
    std::snprintf(texte, sizeof texte, "FANALIS_IPS %d %lld.%lld %d\n", images,
                  static_cast<long long>(v / 1000000),
                  static_cast<long long>((v / 100000) % 10), retards);
    return QByteArray(texte);
}

}
