/*
 * Starts the game from its main scene; the result of `lancer` is the exit code.
 */
#include "demarrage.h"

#ifdef Q_OS_WIN
#include "console_windows.h"
#endif

int main(int argc, char **argv)
{
#ifdef Q_OS_WIN
    fanalis::rejoindreConsole();
#endif
    return fanalis::lancer(argc, argv, QUrl(QStringLiteral("qrc:/app/main.qml")));
}
