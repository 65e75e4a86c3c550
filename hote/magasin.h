#pragma once

#include <QString>

namespace fanalis {

// The settings file is checked before the scene reads it, because Qt's own
// reader trusts it: a value in Qt's typed syntax ("@Variant(...)", which the
// game never writes) is decoded by it as binary data; a value of megabytes
// reaches the script engine, which cannot parse it; a file it cannot parse
// takes the session's keeps elsewhere; a FIFO makes it wait forever.
// - Anything at the path but a regular file (or a link to one), a file that
//   cannot be read, and a file that is not in the INI form are moved aside as
//   "<file>.<date>-<time>.abime": the game starts a fresh store.
// - Values longer than their key's bound, or that Qt would read as a typed
//   value, are removed, once the file as it was is copied beside it under
//   that name.
// Either way one log line says what was done.
struct Verification
{
    enum Sorte { Intact, Nettoye, Ecarte, Echec };
    Sorte sorte = Intact;
    int retires = 0;
    // The file as it was, when it was copied or moved aside.
    QString copie;
};

Verification verifierMagasin(const QString &chemin);

// The settings file of this program, or an empty text where the store is
// not an INI file (the registry on Windows, property lists on macOS).
QString fichierMagasin();

}
