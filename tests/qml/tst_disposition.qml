import QtQuick 2.4
import QtTest 1.0
import "qrc:/app/i18n"
import "qrc:/app/i18n/index.js" as Index
import "qrc:/app/moteur/borne.js" as Borne
import "qrc:/app/moteur/stockage.js" as Stockage
import "qrc:/app/moteur/succes.js" as Succes
import "qrc:/app/moteur/ennemis.js" as Ennemis
import "qrc:/app/moteur/partie.js" as Partie
import "qrc:/app/moteur/niveaux.js" as Niveaux
import "qrc:/app/ecran/police.js" as Police
import "qrc:/app/ecran/sprites.js" as Sprites
import "qrc:/app/borne/commandes.js" as Commandes

// One walk over every cabinet screen in its fullest state (every extra open,
// full tables with their replays, every option row and value with a
// controller plugged in, every gallery subject, track and achievement
// chosen, the CONTROLS rows with their widest keys, the game's marks, the
// help lines of every kind of device, an achievement banner always
// showing), in every language. It fails when a drawn text or
// picture leaves the screen or is cut by the layer that clips it, when two
// texts overlap, when a text lies on a picture other than a backdrop (a
// portrait, a boss, an icon, a lantern, smoke), when the banner hides Kavio
// in play, or when a text shows a placeholder left unfilled. Every box is read from the drawn items themselves.
Item {
    id: racine

    width: 480
    height: 270

    Component {
        id: fabrique

        BorneEssai {
            sourceJeu: "qrc:/app/jeu/Jeu.qml"
        }
    }

    TestCase {
        id: test

        name: "Disposition"

        property var e: null
        property var v: null
        property var kavioJeu: null
        // Fault descriptions, each with the languages it shows in.
        property var fautes: ({})
        property string langue: ""
        property string lieu: ""
        property int mesures: 0
        // The longest achievement name of the language, for the banner.
        property string bandeau: ""
        readonly property var ecran: ({ x0: 0, y0: 0, x1: 480, y1: 270 })
        // Pictures meant to lie under a text: the sky's fireworks behind the
        // rising credits, the lantern around the letter being entered.
        readonly property var sousTexte: ({ generique: /^bouquet_/, saisie: /^saisie_lanterne$/ })

        function boite(item) {
            var a = item.mapToItem(v, 0, 0), b = item.mapToItem(v, item.width, item.height);
            return { x0: Math.min(a.x, b.x), y0: Math.min(a.y, b.y), x1: Math.max(a.x, b.x), y1: Math.max(a.y, b.y) };
        }

        function inter(a, b) {
            return { x0: Math.max(a.x0, b.x0), y0: Math.max(a.y0, b.y0), x1: Math.min(a.x1, b.x1), y1: Math.min(a.y1, b.y1) };
        }

        function dans(a, b) {
            return a.x0 >= b.x0 && a.y0 >= b.y0 && a.x1 <= b.x1 && a.y1 <= b.y1;
        }

        function croise(a, b) {
            return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1;
        }

        function ecrire(b) {
            return "(" + Math.round(b.x0) + "," + Math.round(b.y0) + ")-(" + Math.round(b.x1) + "," + Math.round(b.y1) + ")";
        }

        // Every drawn text and picture under `item`: texts with a visible
        // character, pictures of the atlas; the play zone's pictures come and
        // go across its edges and are left out, its texts are not.
        function parcourir(item, clip, zone, r) {
            if (!item.visible || item.opacity === 0)
                return;
            if (item.majuscules !== undefined && item.xs !== undefined) {
                if (/\S/.test(item.majuscules))
                    r.textes.push({ b: boite(item), clip: clip, t: item.majuscules, jeu: r.jeu, colonne: r.colonne });
                return;
            }
            if (item.d !== undefined && typeof item.poser === "function") {
                if (!zone && Sprites.table.img.hasOwnProperty(item.nom))
                    r.sprites.push({ b: boite(item), clip: clip, nom: item.nom, d: item.d });
                return;
            }
            var c = item.clip ? inter(clip, boite(item)) : clip;
            var z = zone || item.objectName === "zone";
            var jeu = r.jeu, colonne = r.colonne;
            r.jeu = jeu || item === v.jeu;
            r.colonne = colonne || item.objectName === "colonne";
            for (var i = 0; i < item.children.length; i++)
                parcourir(item.children[i], c, z, r);
            r.jeu = jeu;
            r.colonne = colonne;
        }

        // One fault of a kind (`genre`) on the current screen, listed once
        // with its first example and every language it shows in.
        function faute(genre, exemple) {
            var cle = v.scene + ": " + genre;
            var f = fautes[cle];
            if (!f)
                f = fautes[cle] = { exemple: lieu + ": " + exemple, langues: [] };
            if (f.langues.indexOf(langue) < 0)
                f.langues.push(langue);
        }

        property real tempsMesure: 0
        function mesurer(etat) {
            var t0 = Date.now();
            lieu = v.scene + (etat ? " " + etat : "");
            v.bandeau = bandeau;
            v.bandeauPas = 180;
            var r = { textes: [], sprites: [], jeu: false, colonne: false };
            parcourir(v, ecran, false, r);
            mesures += 1;
            var i, k, t, s;
            var kavio = kavioJeu.visible && v.jeu.visible ? boite(kavioJeu) : null;
            for (i = 0; i < r.textes.length; i++) {
                t = r.textes[i];
                // The credits rise in from the bottom and out at the top.
                var haut = t.colonne ? { x0: t.b.x0, y0: 0, x1: t.b.x1, y1: 270 } : t.b;
                if (t.colonne)
                    haut = inter(haut, t.b);
                if (!dans(haut, ecran))
                    faute("a text leaves the screen", "\"" + t.t + "\" " + ecrire(t.b));
                else if (!dans(haut, t.clip))
                    faute("a text is cut by its layer", "\"" + t.t + "\" " + ecrire(t.b) + " in " + ecrire(t.clip));
                if (/[{}]/.test(t.t))
                    faute("a text shows a placeholder", "\"" + t.t + "\"");
                if (kavio && !t.jeu && croise(t.b, kavio))
                    faute("a text of the cabinet hides Kavio", "\"" + t.t + "\" " + ecrire(t.b) + " on " + ecrire(kavio));
                for (k = i + 1; k < r.textes.length; k++) {
                    if (croise(t.b, r.textes[k].b))
                        faute("two texts overlap", "\"" + t.t + "\" " + ecrire(t.b) + " and \"" + r.textes[k].t + "\" "
                              + ecrire(r.textes[k].b));
                }
            }
            var permis = sousTexte[v.scene];
            for (i = 0; i < r.sprites.length; i++) {
                s = r.sprites[i];
                if (s.d[0] >= 480 || s.d[1] >= 270)
                    continue;
                if (!dans(s.b, ecran))
                    faute(s.nom + " leaves the screen", ecrire(s.b));
                else if (!dans(s.b, s.clip))
                    faute(s.nom + " is cut by its layer", ecrire(s.b) + " in " + ecrire(s.clip));
                if (permis && permis.test(s.nom))
                    continue;
                var vu = inter(s.b, s.clip);
                for (k = 0; k < r.textes.length; k++) {
                    if (croise(vu, r.textes[k].b))
                        faute("a text lies on " + s.nom, "\"" + r.textes[k].t + "\" " + ecrire(r.textes[k].b) + " on "
                              + ecrire(vu));
                }
            }
            tempsMesure += Date.now() - t0;
        }

        function choisir(code) {
            var fin = { fait: false };
            Langue.choisir(code, function () { fin.fait = true; });
            tryVerify(function () { return fin.fait; }, 3000, "loading " + code);
            langue = code;
            var plus = "";
            for (var i = 0; i < Succes.LISTE.length; i++) {
                var nom = Langue.t(Succes.LISTE[i].en[0]);
                if (Police.largeur(nom) > Police.largeur(plus))
                    plus = nom;
            }
            for (i = 0; i < Succes.LISTE.length; i++) {
                if (Langue.t(Succes.LISTE[i].en[0]) === plus)
                    bandeau = Succes.LISTE[i].id;
            }
        }

        // The cabinet on the fullest save: every extra open, every enemy
        // kind met and every boss beaten, full tables whose first places
        // have their replays, every achievement unlocked.
        function cabinet() {
            e = fabrique.createObject(racine);
            var m = e.memoire;
            var vus = [];
            for (var k in Ennemis.TYPES) {
                if (k !== "boss")
                    vus.push(k);
            }
            m.progression = Stockage.lireProgression(JSON.stringify({
                niveauMax: 6, fini: true, finiSansContinue: true, bossVaincus: [1, 2, 3, 4, 5, 6], ennemisVus: vus }));
            v = e.borne;
            v.manettes = {};
            v.demarrer();
            v.horlogeActive(false);
            var b = v.b, table = [];
            for (var i = 0; i < 10; i++)
                table.push({ nom: "WMW", score: 9999999 - i, niveau: 6 });
            m.scores = Stockage.lireScores(JSON.stringify({ arcade: table, caravane: table, lune: table, defi: table,
                                                             defiJour: b.jour }));
            for (i = 0; i < Stockage.TABLES.length; i++) {
                m.rediffusions[Stockage.TABLES[i]] = { texte: "", d: { mode: Stockage.TABLES[i], jour: b.jour,
                                                                       fin: { score: 9999999, niveau: 6 } } };
            }
            for (i = 0; i < Succes.LISTE.length; i++)
                m.succes.debloques[Succes.LISTE[i].id] = 1700000000;
            v.pas();
            compare(b.scores, m.scores);
            kavioJeu = findChild(v.jeu, "kavio");
        }

        function cleanup() {
            if (e)
                e.destroy();
            e = null;
            v = null;
        }

        function vers(scene) {
            v.appliquer(Borne.vers(v.b, scene, []));
            v.dessiner();
        }

        function rang(r) {
            v.b.rang = r;
            v.dessiner();
        }

        function cabinetSeul() {
            var b = v.b;
            v.b.scene = "mire";
            vers("mire");
            mesurer();
            vers("titre");
            mesurer("free play");
            v.b.reglages.jeu.freePlay = false;
            v.b.credits = 9;
            v.dessiner();
            mesurer("credits");
            v.b.credits = 0;
            v.dessiner();
            mesurer("closed");
            v.b.reglages.jeu.freePlay = true;
            for (var i = 0; i < Stockage.TABLES.length; i++) {
                v.b.tableRecords = Stockage.TABLES[i];
                vers("records");
                mesurer(v.b.tableRecords);
                vers("tableau");
                if (i === 0)
                    mesurerFamilles(v.b.tableRecords);
                else
                    mesurer(v.b.tableRecords);
            }
            vers("regles");
            mesurerFamilles("");
            v.b.modes = Borne.modesOuverts(v.b);
            v.b.niveauChoisi = 6;
            vers("modes");
            mesurerFamilles("");
            for (i = 0; i < v.b.modes.length; i++) {
                rang(i);
                mesurer(v.b.modes[i]);
            }
            pratique();
            options();
            galerie();
            vers("sontest");
            // Every track shows in one of these windows of the list.
            for (i = 0; i < v.b.pistesSon + 11; i += 12) {
                rang(Math.min(i, v.b.pistesSon - 1) + 5);
                if (i === 0)
                    mesurerFamilles("track " + v.b.rang);
                else
                    mesurer("track " + v.b.rang);
            }
            vers("succes");
            mesurerFamilles("");
            for (i = 0; i < Succes.LISTE.length; i++) {
                rang(i);
                mesurer(Succes.LISTE[i].id);
            }
            commandes();
        }

        // Every choice of every practice row.
        function pratique() {
            vers("pratique");
            mesurerFamilles("");
            for (var i = 0; i < Borne.PRATIQUE.length; i++) {
                rang(i);
                var nom = Borne.PRATIQUE[i], vu = [];
                for (var k = 0; k < 8; k++) {
                    var valeur = JSON.stringify(Borne.valeurPratique(v.b, nom));
                    if (vu.indexOf(valeur) < 0) {
                        vu.push(valeur);
                        mesurer(nom + " " + valeur);
                    }
                    Borne.reglerPratique(v.b, nom, 1);
                    v.dessiner();
                }
            }
        }

        // Every row chosen in turn, through every value it takes; the
        // language row shows AUTO, then the widest of the languages' own
        // names, which read the same in every language.
        function options() {
            var b = v.b;
            b.options = Borne.optionsVisibles(b);
            vers("options");
            var avant = JSON.stringify(b.reglages);
            var large = "";
            for (var l = 0; l < Index.disponibles.length; l++) {
                if (Police.largeur(Langue.nom(Index.disponibles[l])) > Police.largeur(Langue.nom(large)))
                    large = Index.disponibles[l];
            }
            for (var i = 0; i < b.options.length; i++) {
                rang(i);
                var nom = b.options[i], vu = [];
                if (nom === "langue") {
                    mesurer("AUTO");
                    b.reglages.jeu.langue = large;
                    v.dessiner();
                    mesurer(large);
                    continue;
                }
                for (var k = 0; k < 40; k++) {
                    var valeur = String(Borne.valeurOption(b, nom));
                    if (vu.indexOf(valeur) >= 0)
                        break;
                    vu.push(valeur);
                    mesurer(nom + " " + valeur);
                    if (!Borne.regler(b, nom, 1))
                        break;
                    v.dessiner();
                }
            }
            b.reglages = Stockage.lireReglages(avant);
            v.dessiner();
        }

        // Every row chosen, one waiting for a key, then the widest key names
        // of the language, three to an action, with the pad's buttons beside
        // them.
        function commandes() {
            var b = v.b, i;
            var noms = [];
            for (var code = 0x20; code < 0x1000200; code = code < 0x7F ? code + 1 : (code < 0x1000000 ? 0x1000000 : code + 1)) {
                var n = Commandes.nomTouche(code);
                if (n.charAt(0) !== "#" && noms.every(function (c) { return Commandes.nomTouche(c) !== n; }))
                    noms.push(code);
            }
            noms.sort(function (a, c) {
                var d = Police.largeur(Langue.t(Commandes.nomTouche(c))) - Police.largeur(Langue.t(Commandes.nomTouche(a)));
                return d !== 0 ? d : a - c;
            });
            var larges = {};
            for (i = 0; i < Commandes.ACTIONS.length; i++)
                larges[Commandes.ACTIONS[i]] = noms.slice(3 * i, 3 * i + 3);
            var avant = b.reglages.commandes;
            vers("commandes");
            mesurerFamilles("");
            for (i = 0; i < Borne.LIGNES_COMMANDES.length; i++) {
                rang(i);
                mesurer(Borne.LIGNES_COMMANDES[i]);
            }
            b.attente = Borne.DUREES.attenteTouche;
            v.dessiner();
            mesurer("waiting");
            b.attente = 0;
            b.reglages.commandes = Commandes.lireLiaisons(larges);
            v.dessiner();
            mesurer("widest keys");
            b.reglages.commandes = avant;
        }

        // The screen as it is, then with the help lines of a remote and of
        // a pad.
        function mesurerFamilles(etat) {
            mesurer(etat);
            v.surBox = true;
            mesurer(etat + " " + v.famille);
            e.plateforme.manette = "xbox";
            v.surBox = false;
            mesurer(etat + " " + v.famille);
            e.plateforme.manette = "";
        }

        function galerie() {
            v.b.galerie = Borne.sujetsGalerie(v.b);
            compare(v.b.galerie.length, 14, "every enemy kind and boss");
            vers("galerie");
            mesurerFamilles("");
            for (var i = 0; i < v.b.galerie.length; i++) {
                rang(i);
                mesurer(v.b.galerie[i].img);
            }
        }

        function jeuCalme() {
            var p = v.jeu.partie;
            p.entrees = [];
            p.ennemis = [];
            p.balles = [];
            p.bonus = [];
            p.tirs = [];
            p.joueur.invul = 1000000;
            return p;
        }

        // The game's own screens: a practice game at its start, its warning,
        // its boss and its tally, in every stage; the caravan with its clock
        // and five lives; then the overlays over it, the high-score entry,
        // the demo and a replay.
        function jeu() {
            var b = v.b, i, n;
            b.reglages.entrainement.invincible = true;
            b.reglages.entrainement.coeur = "toujours";
            b.niveauChoisi = 6;
            v.appliquer(Borne.lancer(b, "entrainement", 6, []));
            var p = jeuCalme();
            p.coups = 99;
            for (n = 1; n <= Niveaux.NIVEAUX.length; n++) {
                p.niveau = n;
                v.dessiner();
                mesurer("practice, stage " + n);
            }
            p.minuteur = 40;
            v.dessiner();
            mesurer("ready");
            // The banner moves away from Kavio as he crosses the middle.
            var ys = [0, 60, 134, 135, 200, 270];
            for (i = 0; i < ys.length; i++) {
                p.joueur.y = ys[i] * Partie.U;
                v.dessiner();
                mesurer("Kavio at y " + ys[i]);
            }
            p.etat = "jeu";
            p.minuteur = 0;
            Partie.lancerBoss(p);
            p.bossMinuteur = 20;
            v.dessiner();
            mesurer("warning");
            Partie.creerBoss(p);
            p.bossEtat = "entree";
            jeuCalme();
            for (n = 0; n < Niveaux.BOSS.length; n++) {
                p.boss.nom = Niveaux.BOSS[n].nom;
                v.dessiner();
                mesurer("boss " + p.boss.nom);
            }
            v.appliquer(Borne.vers(b, "pause", []));
            v.dessiner();
            mesurer();
            v.appliquer(Borne.vers(b, "finpartie", []));
            for (i = 0; i < 2; i++) {
                b.reussi = i === 0;
                v.dessiner();
                mesurer(b.reussi ? "stage clear" : "game over");
            }
            // Leaving the game kept its replay.
            var d = e.memoire.rediffusions.derniere.d;

            v.appliquer(Borne.lancer(b, "arcade", 1, []));
            jeuCalme().etat = "fin";
            for (n = 9; n >= 0; n--) {
                v.appliquer(Borne.vers(b, "continue", []));
                b.decompte = n;
                v.dessiner();
                if (n === 9)
                    mesurerFamilles(String(n));
                else
                    mesurer(String(n));
            }

            v.appliquer(Borne.lancer(b, "caravane", 1, []));
            p = jeuCalme();
            p.joueur.vies = 5;
            p.joueur.bombes = Partie.REGLES.bombesMax;
            v.dessiner();
            mesurer("caravan");
            p.etat = "bilan";
            p.minuteur = 150;
            for (n = 5; n <= 6; n++) {
                for (i = 0; i < 2; i++) {
                    p.niveau = n;
                    p.bilan = { vaincu: i === 0, lanternes: 9999999, petards: 9999999, sansPerte: 9999999, temps: 9999999,
                                caravane: true, total: 9999999 };
                    v.dessiner();
                    mesurer("tally, stage " + n + (i === 0 ? " beaten" : " fled"));
                }
            }
            b.saisie = { lettres: ["W", "W", "W"], pos: 1, score: 9999999 };
            v.appliquer(Borne.vers(b, "saisie", []));
            v.dessiner();
            mesurerFamilles("");

            v.appliquer(Borne.vers(b, "demo", []).concat([{ sorte: "demo", mode: "arcade", niveau: 1, graine: 7 }]));
            jeuCalme();
            v.dessiner();
            mesurer();
            v.appliquer(Borne.vers(b, "rediffusion", []));
            v.jeu.regarder(d);
            jeuCalme();
            v.dessiner();
            mesurer();
            b.enPause = true;
            v.dessiner();
            mesurerFamilles("paused");
            b.enPause = false;
        }

        // The rising credits, from their start to their end.
        function generique() {
            for (var k = 0; k < 2; k++) {
                v.finVaincus = k === 0 ? 6 : 5;
                v.appliquer(Borne.vers(v.b, "generique", []));
                for (var t = 0; t < Borne.DUREES.generique; t += 30) {
                    v.b.t = t;
                    v.dessiner();
                    mesurer(v.finVaincus + " bosses, step " + t);
                }
            }
        }

        function test_marche() {
            var debut = Date.now();
            cabinet();
            for (var l = 0; l < Index.disponibles.length; l++) {
                choisir(Index.disponibles[l]);
                cabinetSeul();
                jeu();
                generique();
            }
            var liste = [];
            for (var f in fautes) {
                liste.push(f);
                console.warn(f + "\n    " + fautes[f].exemple + "\n    in " + fautes[f].langues.join(" "));
            }
            console.log("Disposition: " + mesures + " screens measured in " + Index.disponibles.length + " languages, "
                        + (Date.now() - debut) + " ms, measuring " + tempsMesure);
            compare(liste, []);
        }
    }
}
