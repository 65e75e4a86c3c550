#include "demarrage.h"

int main(int argc, char **argv)
{
    return fanalis::lancer(argc, argv, QUrl(QStringLiteral("qrc:/app/main.qml")));
}
