// The scene as the set-top box loads it: over HTTP, from a server that
// cannot list folders, with no platform provider. The scene's sources and the
// generated files are served as one tree, laid out like the resources; the
// box's module is the desktop stand-ins. The title must be reached and every
// request answered.
#include <QDir>
#include <QFileInfo>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Serves files, and files only: a folder, a missing file or a path leaving
// the tree is "404 Not Found". Each request is kept with its status.
class Serveur : public QObject
{
    Q_OBJECT
public:
    // One answered request. The path is kept percent-decoded, without its query and with its
    // leading slash, and the status is either 200 or 404.
    struct Requete
    {
        QString chemin;
        int statut;
    };

    explicit Serveur(const QStringList &racines)
        : m_racines(racines)
    {
        connect(&m_ecoute, &QTcpServer::newConnection, this, &Serveur::accepter);
    }

    // No port is given, so the system picks a free one and parallel runs do not collide. url()
    // reads that port, so it gives a usable address only after this has succeeded.
    bool ecouter() { return m_ecoute.listen(QHostAddress::LocalHost); }
    QUrl url(const QString &chemin) const
    {
        return QUrl(QStringLiteral("http://127.0.0.1:%1/%2").arg(m_ecoute.serverPort()).arg(chemin));
    }
    const QList<Requete> &requetes() const { return m_requetes; }
    // Milliseconds since the last reply, or -1 before the first one. A wait for "more than 500"
    // therefore cannot end before at least one request has been answered.
    qint64 derniere() const { return m_derniere.isValid() ? m_derniere.elapsed() : -1; }

    // The file a request path stands for, or an empty string.
    QString fichier(const QString &chemin) const
    {
        // Empty parts are dropped, so "/main.qml" from a request and "main.qml" from a test row
        // name the same file, and "/" or "" leaves no part at all and is refused.
        const QStringList parts = chemin.split(QLatin1Char('/'), Qt::SkipEmptyParts);
        if (parts.isEmpty() || parts.contains(QStringLiteral("..")) || parts.contains(QStringLiteral(".")))
            return QString();
        // The roots are tried in order and the first one holding the file wins, so a source file
        // hides a generated file of the same path.
        for (const QString &racine : m_racines) {
            const QFileInfo f(racine + QLatin1Char('/') + parts.join(QLatin1Char('/')));
            // isFile() follows links, so a link standing for the file itself needs its own test to
            // be refused.
            if (f.isFile() && !f.isSymLink())
                return f.filePath();
        }
        return QString();
    }

private slots:
    void accepter()
    {
        // One signal may stand for several waiting connections, so the queue is emptied each time.
        while (QTcpSocket *s = m_ecoute.nextPendingConnection()) {
            connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
            connect(s, &QTcpSocket::readyRead, this, [this, s]() { lire(s); });
        }
    }

private:
    // Answers one request per connection. The bytes can arrive in several pieces, so they gather
    // in the socket's own buffer until the blank line that ends the headers; until then the method
    // returns and waits for the next readyRead.
    void lire(QTcpSocket *s)
    {
        QByteArray &tampon = m_tampons[s];
        tampon += s->readAll();
        if (!tampon.contains("\r\n\r\n"))
            return;
        // "GET /main.qml HTTP/1.1" splits into three parts, the second being the path. The parts
        // are copies, so the buffer can be dropped on the next line; tampon refers into the hash
        // and must not be used after that.
        const QList<QByteArray> ligne = tampon.left(tampon.indexOf("\r\n")).split(' ');
        m_tampons.remove(s);
        QString chemin = ligne.size() >= 2 ? QUrl::fromPercentEncoding(ligne.at(1)) : QString();
        chemin = chemin.section(QLatin1Char('?'), 0, 0);
        // Any method other than GET gets an empty name, and so falls into the 404 branch like a
        // missing file.
        const QString f = ligne.value(0) == "GET" ? fichier(chemin) : QString();
        QFile contenu(f);
        QByteArray reponse;
        int statut = 404;
        if (!f.isEmpty() && contenu.open(QIODevice::ReadOnly)) {
            statut = 200;
            const QByteArray corps = contenu.readAll();
            reponse = "HTTP/1.1 200 OK\r\nContent-Type: " + type(f) + "\r\nContent-Length: " +
                      QByteArray::number(corps.size()) + "\r\nConnection: close\r\n\r\n" + corps;
        } else {
            reponse = "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
        }
        m_requetes.append({chemin, statut});
        // Restarted at each reply, so derniere() measures how long the server has been quiet.
        m_derniere.start();
        s->write(reponse);
        // The socket closes only once the pending bytes are written, so the reply is sent whole.
        // This matches the "Connection: close" of both replies.
        s->disconnectFromHost();
    }

    static QByteArray type(const QString &f)
    {
        // Suffixes outside this table, such as qml, and files without one, such as qmldir, go out
        // as plain text.
        static const QHash<QString, QByteArray> types = {
            {QStringLiteral("png"), "image/png"}, {QStringLiteral("ogg"), "audio/ogg"},
            {QStringLiteral("wav"), "audio/wav"}, {QStringLiteral("json"), "application/json"},
            {QStringLiteral("js"), "application/javascript"}};
        return types.value(QFileInfo(f).suffix(), "text/plain; charset=utf-8");
    }

    QStringList m_racines;
    QTcpServer m_ecoute;
    // Requests whose headers are still incomplete, by socket.
    QHash<QTcpSocket *, QByteArray> m_tampons;
    QList<Requete> m_requetes;
    QElapsedTimer m_derniere;
};

// Polls the condition until it holds or the time is up, and returns at once if it already holds.
// qWait() runs the event loop, which the server needs: it lives in the same thread as the scene,
// so a blocking sleep would leave each request unanswered.
bool attendre(const std::function<bool()> &condition, int ms)
{
    QElapsedTimer temps;
    temps.start();
    while (!condition()) {
        if (temps.elapsed() > ms)
            return false;
        QTest::qWait(10);
    }
    return true;
}

QStringList racines()
{
    return {QStringLiteral(FANALIS_SOURCE_APP), QStringLiteral(FANALIS_GEN_APP)};
}

} // namespace

// The first tests check the server's own refusals, since titreParHttp() proves something only if
// the server is as strict as described.
class TestHttp : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Points the settings and data folders at a temporary one before any scene is loaded, so
        // that a run neither reads nor changes the user's own save.
        qputenv("XDG_CONFIG_HOME", m_reglages.path().toLocal8Bit());
        qputenv("XDG_DATA_HOME", m_reglages.path().toLocal8Bit());
        QCoreApplication::setOrganizationName(QStringLiteral("MORVANTE"));
        QCoreApplication::setApplicationName(QStringLiteral("Fanalis"));
    }

    // The server itself: files only, nothing outside the tree, no listing.
    void serveur_data()
    {
        QTest::addColumn<QString>("chemin");
        QTest::addColumn<bool>("servi");
        QTest::newRow("a source file") << "main.qml" << true;
        QTest::newRow("a generated file") << "ecran/sprites.js" << true;
        QTest::newRow("a folder") << "ecran" << false;
        QTest::newRow("the root") << "" << false;
        QTest::newRow("a missing file") << "ecran/Absent.qml" << false;
        QTest::newRow("out of the tree") << "../CMakeLists.txt" << false;
        QTest::newRow("out through a folder") << "ecran/../../CMakeLists.txt" << false;
    }
    // Calls fichier() directly, without listening: only the mapping from path to file is under
    // test here.
    void serveur()
    {
        QFETCH(QString, chemin);
        QFETCH(bool, servi);
        Serveur s(racines());
        QCOMPARE(!s.fichier(chemin).isEmpty(), servi);
    }

    // What the box would refuse, the test refuses too: a type found only by
    // listing its folder.
    void typeSansQmldir_data()
    {
        QTest::addColumn<QByteArray>("qmldir");
        QTest::addColumn<bool>("charge");
        QTest::newRow("listed") << QByteArray("Carre 1.0 Carre.qml\n") << true;
        QTest::newRow("left out of qmldir") << QByteArray("Rond 1.0 Rond.qml\n") << false;
        QTest::newRow("no qmldir") << QByteArray() << false;
    }
    // Carre.qml exists in all three rows and only the qmldir differs. Over HTTP the engine cannot
    // look into "formes", so the type resolves only when qmldir names it.
    void typeSansQmldir()
    {
        QFETCH(QByteArray, qmldir);
        QFETCH(bool, charge);
        QTemporaryDir arbre;
        QDir(arbre.path()).mkdir(QStringLiteral("formes"));
        auto ecrire = [&](const QString &nom, const QByteArray &texte) {
            QFile f(arbre.filePath(nom));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(texte);
        };
        ecrire(QStringLiteral("main.qml"), "import QtQuick 2.4\nimport \"formes\"\nItem { Carre { } }\n");
        ecrire(QStringLiteral("formes/Carre.qml"), "import QtQuick 2.4\nItem { }\n");
        if (!qmldir.isEmpty())
            ecrire(QStringLiteral("formes/qmldir"), qmldir);
        Serveur serveur({arbre.path()});
        QVERIFY(serveur.ecouter());
        QQmlEngine moteur;
        QQmlComponent composant(&moteur, serveur.url(QStringLiteral("main.qml")));
        // Loading over the network is asynchronous. It ends on an error as well as on success, so
        // the wait must pass in every row and isReady() then tells them apart.
        QVERIFY(attendre([&]() { return !composant.isLoading(); }, 5000));
        QCOMPARE(composant.isReady(), charge);
    }

    void titreParHttp()
    {
        Serveur serveur(racines());
        QVERIFY(serveur.ecouter());
        QStringList avertissements;
        // A message handler is a plain function and can capture nothing, so it reaches the local
        // list through this static pointer.
        static QStringList *journal = nullptr;
        journal = &avertissements;
        const QtMessageHandler precedent = qInstallMessageHandler(
            [](QtMsgType type, const QMessageLogContext &, const QString &texte) {
                if (type != QtDebugMsg && type != QtInfoMsg)
                    journal->append(texte);
            });

        QQuickView vue;
        vue.engine()->addImportPath(QStringLiteral(FANALIS_BOUCHONS));
        vue.setResizeMode(QQuickView::SizeRootObjectToView);
        vue.setSource(serveur.url(QStringLiteral("main.qml")));
        QVERIFY(attendre([&]() { return vue.status() != QQuickView::Loading; }, 10000));
        if (vue.status() != QQuickView::Ready) {
            for (const QQmlError &e : vue.errors())
                qInfo("%s", qPrintable(e.toString()));
        }
        QCOMPARE(vue.status(), QQuickView::Ready);
        vue.resize(960, 540);
        vue.show();

        QObject *borne = vue.rootObject()->findChild<QObject *>(QStringLiteral("borne"));
        QVERIFY(borne);
        // The cabinet starts once the save and the catalogues are read.
        QVERIFY(attendre([&]() { return !borne->property("b").isNull(); }, 10000));
        QMetaObject::invokeMethod(borne, "horlogeActive", Q_ARG(QVariant, false));
        // Steps the scene by hand, 200 times at most, and stops as soon as the title is up. A
        // scene that never gets there fails on the comparison below instead of hanging.
        for (int i = 0; i < 200 && borne->property("scene").toString() != QLatin1String("titre"); ++i)
            QMetaObject::invokeMethod(borne, "pas");
        QCOMPARE(borne->property("scene").toString(), QStringLiteral("titre"));
        QMetaObject::invokeMethod(borne, "dessiner");
        // The title's pictures arrive over the network.
        QVERIFY(attendre([&]() { return serveur.derniere() > 500; }, 10000));
        qInstallMessageHandler(precedent);

        QStringList refusees;
        bool qmldir = false, image = false, catalogue = false;
        for (const Serveur::Requete &r : serveur.requetes()) {
            if (r.statut != 200)
                refusees << r.chemin;
            qmldir = qmldir || r.chemin.endsWith(QLatin1String("/qmldir"));
            image = image || r.chemin.endsWith(QLatin1String(".png"));
            catalogue = catalogue || r.chemin.endsWith(QLatin1String(".json"));
        }
        QVERIFY2(refusees.isEmpty(), qPrintable(QStringLiteral("not served: ") + refusees.join(QLatin1String(", "))));
        // Without this, a run that fetched nothing over HTTP would pass, having no refusal to
        // report.
        QVERIFY(qmldir && image && catalogue);
        // What the engine says of a file it could not take (a picture, a
        // script, a type).
        static const QRegularExpression echec(QStringLiteral("http:.*(Error|Cannot|not found|is not a type|failed)"),
                                              QRegularExpression::CaseInsensitiveOption);
        QStringList reseau;
        for (const QString &a : avertissements)
            if (echec.match(a).hasMatch())
                reseau << a;
        QVERIFY2(reseau.isEmpty(), qPrintable(reseau.join(QLatin1Char('\n'))));
    }

private:
    QTemporaryDir m_reglages;
};

// The box runs the scene with sound, but no test sounds: the arguments the
// scene reads say so. A player in French, so that a catalogue is read.
int main(int argc, char **argv)
{
    // The language is set before the application exists, so that the locale is already French when
    // Qt first reads it.
    qputenv("LC_ALL", "fr_FR.UTF-8");
    qputenv("LANGUAGE", "fr");
    std::vector<char *> arguments(argv, argv + argc);
    // The application keeps pointers to its arguments, so this buffer, the vector and n must all
    // outlive it.
    QByteArray muet("--muet");
    arguments.push_back(muet.data());
    // Counted before the closing null pointer is added: one original argument gives n = 2 and a
    // vector of three entries.
    int n = static_cast<int>(arguments.size());
    arguments.push_back(nullptr);
    QGuiApplication application(n, arguments.data());
    TestHttp test;
    // The test runner gets the original arguments, because it would reject --muet as an unknown
    // option.
    return QTest::qExec(&test, argc, argv);
}

#include "tst_http.moc"
