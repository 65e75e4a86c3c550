#pragma once

#include <QQmlEngine>
#include <QString>
#include <QVariant>

#include <memory>

namespace fanalis {

// The real `Memoire` alone in a fresh engine, on whatever settings store the
// process is pointed at (ReglagesTemporaires in a test).
class SauvegardeEssai
{
public:
    SauvegardeEssai();
    ~SauvegardeEssai();

    QObject *memoire() const { return m_memoire.get(); }
    // Waits for the store to be read (`lu`).
    bool lire(int ms = 5000);
    // Evaluates a script with the save as its scope and the engine modules
    // Stockage, Succes, Partie and Rediffusion (the save's own library
    // instances) at hand.
    QVariant evaluer(const QString &code) const;
    // The four records as their stored texts and the time stamp, a line each.
    QString textes() const;

private:
    QQmlEngine m_moteur;
    std::unique_ptr<QObject> m_memoire;
};

}
