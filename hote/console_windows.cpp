#include "console_windows.h"

#include <QByteArray>

#include <windows.h>

#include <cstdio>

namespace fanalis {

namespace {

bool ouvert(DWORD flux)
{
    const HANDLE h = GetStdHandle(flux);
    return h != nullptr && h != INVALID_HANDLE_VALUE && GetFileType(h) != FILE_TYPE_UNKNOWN;
}

}

void rejoindreConsole()
{
    const bool sortie = ouvert(STD_OUTPUT_HANDLE), erreurs = ouvert(STD_ERROR_HANDLE);
    if ((!sortie || !erreurs) && AttachConsole(ATTACH_PARENT_PROCESS)) {
        if (!sortie)
            std::freopen("CONOUT$", "w", stdout);
        if (!erreurs)
            std::freopen("CONOUT$", "w", stderr);
    }
    // Qt sends its log to the debugger unless the process owns a console
    // window; a stream redirected by the caller should receive it as well.
    if (ouvert(STD_ERROR_HANDLE) && !qEnvironmentVariableIsSet("QT_FORCE_STDERR_LOGGING"))
        qputenv("QT_FORCE_STDERR_LOGGING", "1");
}

}
