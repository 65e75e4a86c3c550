/*
 * Runs the sound catalogue's script from the resources in a plain JavaScript engine, so that C++
 * tests can read its `pistes` global.
 */
#include "catalogue.h"

#include <QFile>
#include <QJSEngine>
#include <QtDebug>

namespace fanalis {

QJSValue pistesDuCatalogue()
{
    static QJSEngine moteur;
    QFile f(QStringLiteral(":/app/son/catalogue.js"));
    if (!f.open(QIODevice::ReadOnly))
        return QJSValue();
    QString source = QString::fromUtf8(f.readAll());
    // The directive belongs to QML; a bare QJSEngine would reject it as a syntax error.
    source.remove(QStringLiteral(".pragma library"));
    const QJSValue r = moteur.evaluate(source);
    if (r.isError()) {
        qWarning() << "catalogue.js:" << r.toString();
        return QJSValue();
    }
    return moteur.globalObject().property(QStringLiteral("pistes"));
}

}
