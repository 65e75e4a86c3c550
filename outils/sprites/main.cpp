// Draws every sprite of the game from the sprite table and writes, from the
// same table in the same run, the atlas module that describes them.
//
//   outil_sprites --table table.txt --sortie <gen folder>
//                 [--police metrics.json] [--planches <folder>]
//
// Pictures go to <gen>/app/images/<name>.png, the module to
// <gen>/app/ecran/sprites.js, the program's icon to <gen>/app/icon.png. With
// --police the JSON object of that file becomes the module's `police` member
// as it is; without, `police` is null.
// With --planches, one contact sheet per family (every frame, 3 times) is
// written into that folder for review. With --avant <folder> of sheets drawn
// by an earlier revision, only the families whose drawing changed are
// written, each as that earlier sheet above the new one.
#include "dessins.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QPainter>
#include <QStringList>
#include <QTextStream>

#include <atomic>
#include <functional>
#include <cmath>
#include <cstdio>
#include <thread>
#include <vector>

using namespace sprites;

namespace {

[[noreturn]] void echec(const QString &message)
{
    std::fprintf(stderr, "outil_sprites: %s\n", qPrintable(message));
    std::exit(1);
}

QList<Entree> lireTable(const QString &chemin)
{
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        echec("cannot read " + chemin);
    QList<Entree> liste;
    int numero = 0;
    while (!f.atEnd()) {
        ++numero;
        const QString ligne = QString::fromUtf8(f.readLine()).trimmed();
        if (ligne.isEmpty() || ligne.startsWith('#'))
            continue;
        const QStringList c = ligne.split(' ', Qt::SkipEmptyParts);
        bool ok = c.size() == 9;
        Entree e;
        if (ok) {
            e.nom = c[0];
            int *champs[] = {&e.largeur, &e.hauteur, &e.images, &e.ancreX, &e.ancreY};
            for (int k = 0; k < 5 && ok; ++k)
                *champs[k] = c[k + 1].toInt(&ok);
            if (ok) e.duree = c[6].toDouble(&ok);
            if (ok) e.boucle = c[7].toInt(&ok);
            if (ok) e.colonnes = c[8].toInt(&ok);
            ok = ok && e.largeur > 0 && e.hauteur > 0 && e.images > 0 && e.duree > 0
                && e.colonnes > 0 && (e.boucle == 0 || e.boucle == 1);
        }
        if (!ok)
            echec(QString("%1:%2: bad entry").arg(chemin).arg(numero));
        liste.append(e);
    }
    return liste;
}

int lignes(const Entree &e)
{
    return (e.images + e.colonnes - 1) / e.colonnes;
}

// The whole picture of one entry: its frames on the grid of the table.
QImage planche(const Entree &e, const Table &table)
{
    QImage img(e.colonnes * e.largeur, lignes(e) * e.hauteur, QImage::Format_ARGB32);
    img.fill(0);
    for (int i = 0; i < e.images; ++i) {
        Toile t(e.largeur, e.hauteur);
        if (!dessiner(t, e, i, table))
            echec("no drawing for " + e.nom);
        t.palette();
        const int x0 = (i % e.colonnes) * e.largeur, y0 = (i / e.colonnes) * e.hauteur;
        for (int y = 0; y < e.hauteur; ++y)
            for (int x = 0; x < e.largeur; ++x)
                img.setPixel(x0 + x, y0 + y, t.img().pixel(x, y));
    }
    return img;
}

// Every picture holds only palette colours and clear pixels: it is stored
// as an indexed PNG, a few times smaller in the resource blob.
QByteArray png(const QImage &img)
{
    QVector<QRgb> couleurs = P::toutes();
    couleurs.prepend(P::vide);
    QByteArray octets;
    QBuffer tampon(&octets);
    tampon.open(QIODevice::WriteOnly);
    const QImage indexee = img.convertToFormat(QImage::Format_Indexed8, couleurs, Qt::ThresholdDither);
    if (indexee.convertToFormat(QImage::Format_ARGB32) != img)
        echec("a picture holds a colour outside the palette");
    if (!indexee.save(&tampon, "PNG"))
        echec("cannot encode a PNG");
    return octets;
}

// Writes only when the bytes change, so that an unchanged picture leaves the
// resource blob alone.
void ecrire(const QString &chemin, const QByteArray &octets)
{
    QFile ancien(chemin);
    if (ancien.open(QIODevice::ReadOnly) && ancien.readAll() == octets)
        return;
    ancien.close();
    QFile f(chemin);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(octets) != octets.size())
        echec("cannot write " + chemin);
}

QString nombre(double v)
{
    return v == std::floor(v) ? QString::number(qint64(v)) : QString::number(v);
}

QByteArray module(const QList<Entree> &liste, const QByteArray &police)
{
    QString s;
    QTextStream o(&s);
    o << ".pragma library\n"
         ".import \"animation.js\" as Animation\n\n"
         "// The sprite atlas, written by outils/sprites together with the pictures\n"
         "// of app/images: one entry per sprite, [largeur, hauteur, images, ancre x,\n"
         "// ancre y, duree en pas, boucle, colonnes]. Never edit it by hand.\n\n"
         "var table = {\n    img: {\n";
    for (int k = 0; k < liste.size(); ++k) {
        const Entree &e = liste[k];
        o << "        \"" << e.nom << "\": [" << e.largeur << ", " << e.hauteur << ", "
          << e.images << ", " << e.ancreX << ", " << e.ancreY << ", " << nombre(e.duree)
          << ", " << e.boucle << ", " << e.colonnes << "]" << (k + 1 < liste.size() ? ",\n" : "\n");
    }
    o << "    },\n    police: " << (police.isEmpty() ? QString("null") : QString::fromUtf8(police))
      << "\n};\n\n"
         "// The entry of a sprite name, or the default entry.\n"
         "function entree(nom) { return Animation.entree(table.img, nom); }\n\n"
         "// The frame of sprite nom at step counter t.\n"
         "function image(nom, t) { return Animation.image(entree(nom), t); }\n\n"
         "// The frame count of sprite nom (1 for a name without entry).\n"
         "function images(nom) { return entree(nom)[2]; }\n";
    o.flush();
    return s.toUtf8();
}

QByteArray lirePolice(const QString &chemin)
{
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly))
        echec("cannot read " + chemin);
    const QByteArray texte = f.readAll().trimmed();
    QJsonParseError erreur;
    const QJsonDocument doc = QJsonDocument::fromJson(texte, &erreur);
    if (erreur.error != QJsonParseError::NoError || !doc.isObject())
        echec(chemin + " does not hold a JSON object");
    return texte;
}

// A contact sheet: each sprite of the family on its own row, every frame
// side by side (wrapping), on a night blue ground, scaled 3 times.
QImage feuilleContact(const QList<const Entree *> &famille, const QMap<QString, QImage> &images)
{
    const int marge = 4, largeurMax = 1400;
    struct Place { const Entree *e; int x, y; };
    QList<Place> places;
    QList<QPoint> etiquettes;
    int y = 0, largeur = 0;
    for (const Entree *e : famille) {
        etiquettes.append(QPoint(marge, y + marge));
        y += 12;
        int x = marge, hauteurLigne = 0;
        for (int i = 0; i < e->images; ++i) {
            if (x + e->largeur > largeurMax && x > marge) {
                x = marge;
                y += hauteurLigne + marge;
            }
            places.append({e, x, y + marge});
            x += e->largeur + marge;
            hauteurLigne = e->hauteur;
            largeur = std::max(largeur, x);
        }
        y += hauteurLigne + 2 * marge;
    }
    Toile t(std::max(largeur, 200), y);
    t.rect(0, 0, t.l(), t.h(), P::nuit3);
    for (int k = 0; k < famille.size(); ++k)
        texteMinuscule(t, etiquettes[k].x(), etiquettes[k].y(), famille[k]->nom.toUpper(), P::creme);
    int numero = 0;
    const Entree *courant = nullptr;
    for (const Place &p : places) {
        numero = p.e == courant ? numero + 1 : 0;
        courant = p.e;
        const QImage &img = images[p.e->nom];
        const int sx = (numero % p.e->colonnes) * p.e->largeur, sy = (numero / p.e->colonnes) * p.e->hauteur;
        t.rect(p.x, p.y, p.e->largeur, p.e->hauteur, P::nuit2);
        for (int j = 0; j < p.e->hauteur; ++j)
            for (int i = 0; i < p.e->largeur; ++i) {
                const QRgb v = img.pixel(sx + i, sy + j);
                if (qAlpha(v) > 0)
                    t.px(p.x + i, p.y + j, v);
            }
    }
    return t.img().scaled(t.l() * 3, t.h() * 3, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

// A backdrop's family is its place; any other's the first word of its name.
// Runs travail(0) to travail(n - 1), independent jobs, on every core: each
// thread takes the next job.
void enParallele(int n, const std::function<void(int)> &travail)
{
    std::atomic<int> suivant(0);
    std::vector<std::thread> fils;
    for (unsigned k = 0; k < std::max(2u, std::thread::hardware_concurrency()); ++k)
        fils.emplace_back([&]() {
            for (int j = suivant++; j < n; j = suivant++)
                travail(j);
        });
    for (std::thread &f : fils)
        f.join();
}

// The program's 256 x 256 icon: Kavio waving on a night ground between two
// festival lanterns, drawn at 128 x 128 from the sprites and doubled.
QImage icone(const QList<Entree> &liste, const std::vector<QImage> &images)
{
    Toile t(128, 128);
    t.rect(0, 0, 128, 128, P::nuit1);
    t.rect(0, 96, 128, 32, P::nuit2);
    auto poser = [&](const QString &nom, int x, int y) {
        for (int k = 0; k < liste.size(); ++k) {
            if (liste[k].nom != nom)
                continue;
            for (int j = 0; j < liste[k].hauteur; ++j)
                for (int i = 0; i < liste[k].largeur; ++i) {
                    const QRgb v = images[k].pixel(i, j);
                    if (qAlpha(v) > 0)
                        t.px(x + i, y + j, v);
                }
            return;
        }
        echec("the icon needs the sprite " + nom);
    };
    poser("menu_lanterne", 6, 8);
    poser("menu_lanterne", 111, 8);
    poser("kavio_salut", 18, 0);
    return t.img().scaled(256, 256, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

// An earlier sheet above the new one, each under its label.
QImage avantApres(const QImage &avant, const QImage &apres)
{
    const int bandeau = 12;
    Toile t(std::max(avant.width(), apres.width()) / 3, bandeau * 2 + (avant.height() + apres.height()) / 3);
    t.rect(0, 0, t.l(), t.h(), P::nuit1);
    texteMinuscule(t, 4, 4, "AVANT", P::or_);
    texteMinuscule(t, 4, bandeau + avant.height() / 3 + 4, "APRES", P::or_);
    QImage img = t.img().scaled(t.l() * 3, t.h() * 3, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    QPainter p(&img);
    p.drawImage(0, bandeau * 3, avant);
    p.drawImage(0, bandeau * 6 + avant.height(), apres);
    return img;
}

QString familleDe(const QString &nom)
{
    const QStringList parts = nom.split('_');
    return parts[0] == "fond" && parts.size() > 2 ? parts[0] + "_" + parts[1] : parts[0];
}

}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QString cheminTable, sortie, cheminPolice, planches, avant;
    const QStringList args = app.arguments();
    for (int k = 1; k < args.size(); ++k) {
        const QString &a = args[k];
        const QString valeur = k + 1 < args.size() ? args[k + 1] : QString();
        if (a == "--table") cheminTable = valeur;
        else if (a == "--sortie") sortie = valeur;
        else if (a == "--police") cheminPolice = valeur;
        else if (a == "--planches") planches = valeur;
        else if (a == "--avant") avant = valeur;
        else echec("unknown argument " + a);
        ++k;
    }
    if (cheminTable.isEmpty() || sortie.isEmpty())
        echec("usage: outil_sprites --table <file> --sortie <folder> [--police <file.json>] [--planches <folder> [--avant <folder>]]");

    const QList<Entree> liste = lireTable(cheminTable);
    Table table;
    for (const Entree &e : liste)
        table.insert(e.nom, e);
    if (table.size() != liste.size())
        echec("a sprite name appears twice in " + cheminTable);
    const QByteArray police = cheminPolice.isEmpty() ? QByteArray() : lirePolice(cheminPolice);

    const QString dossierImages = sortie + "/app/images", dossierEcran = sortie + "/app/ecran";
    if (!QDir().mkpath(dossierImages) || !QDir().mkpath(dossierEcran))
        echec("cannot create the folders under " + sortie);

    std::vector<QImage> images(liste.size());
    enParallele(liste.size(), [&](int k) {
        images[k] = planche(liste[k], table);
        ecrire(dossierImages + "/" + liste[k].nom + ".png", png(images[k]));
    });

    ecrire(dossierEcran + "/sprites.js", module(liste, police));
    ecrire(sortie + "/app/icon.png", png(icone(liste, images)));

    if (!planches.isEmpty()) {
        QDir().mkpath(planches);
        QMap<QString, QList<const Entree *>> familles;
        QMap<QString, QImage> parNom;
        for (int k = 0; k < liste.size(); ++k) {
            familles[familleDe(liste[k].nom)].append(&liste[k]);
            parNom.insert(liste[k].nom, images[k]);
        }
        const QStringList noms = familles.keys();
        enParallele(noms.size(), [&](int k) {
            const QString chemin = "/" + noms[k] + ".png";
            QImage feuille = feuilleContact(familles[noms[k]], parNom);
            if (!avant.isEmpty()) {
                const QImage ancienne = QImage(avant + chemin).convertToFormat(QImage::Format_ARGB32);
                if (ancienne == feuille)
                    return;
                feuille = avantApres(ancienne, feuille);
            }
            ecrire(planches + chemin, png(feuille));
        });
    }
    return 0;
}
