#pragma once

#include <QAtomicInteger>
#include <QByteArray>
#include <QElapsedTimer>

namespace fanalis {

// Frame statistics of --ips. image() runs on the thread that swaps frames
// (the render thread of a threaded render loop), rapport() on the GUI thread
// once a second: the three counters they share are atomic.
class Statistiques
{
public:
    // One frame swapped: counts it and measures the interval since the last.
    void image();
    // Prints the report line, flushes it and starts a new second.
    void rapport();

    // The report line for these figures, longest interval in nanoseconds
    // rounded half up to a tenth of a millisecond.
    static QByteArray ligne(int images, qint64 plusLong, int retards);

    // An interval longer than this (16.7 ms) is a late frame.
    static constexpr qint64 RETARD_NS = 16700000;

private:
    QAtomicInteger<int> m_images {0};
    QAtomicInteger<qint64> m_plusLong {0};
    QAtomicInteger<int> m_retards {0};
    QElapsedTimer m_intervalle;
};

}
