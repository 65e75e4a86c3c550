#include "manettes.h"

#include <QGamepad>
#include <QGamepadKeyNavigation>
#include <QGamepadManager>

namespace fanalis::manettes {

QString premier()
{
    const QList<int> connectees = QGamepadManager::instance()->connectedGamepads();
    if (connectees.isEmpty())
        return QString();
    QGamepad manette(connectees.first());
    return manette.name().isNull() ? QStringLiteral("") : manette.name();
}

void suivre(QObject *contexte, std::function<void()> rappel)
{
    QObject::connect(QGamepadManager::instance(), &QGamepadManager::connectedGamepadsChanged, contexte,
                     std::move(rappel));
}

QObject *creerNavigation()
{
    auto *navigation = new QGamepadKeyNavigation;
    for (const Touche &t : TOUCHES) {
        switch (t.bouton) {
        case Bouton::Haut: navigation->setUpKey(t.touche); break;
        case Bouton::Bas: navigation->setDownKey(t.touche); break;
        case Bouton::Gauche: navigation->setLeftKey(t.touche); break;
        case Bouton::Droite: navigation->setRightKey(t.touche); break;
        case Bouton::A: navigation->setButtonAKey(t.touche); break;
        case Bouton::B: navigation->setButtonBKey(t.touche); break;
        case Bouton::X: navigation->setButtonXKey(t.touche); break;
        case Bouton::Y: navigation->setButtonYKey(t.touche); break;
        case Bouton::L1: navigation->setButtonL1Key(t.touche); break;
        case Bouton::R1: navigation->setButtonR1Key(t.touche); break;
        case Bouton::L2: navigation->setButtonL2Key(t.touche); break;
        case Bouton::R2: navigation->setButtonR2Key(t.touche); break;
        case Bouton::Select: navigation->setButtonSelectKey(t.touche); break;
        case Bouton::Start: navigation->setButtonStartKey(t.touche); break;
        }
    }
    navigation->setActive(true);
    return navigation;
}

}
