import QtQuick 2.4
import QtTest 1.0
import "qrc:/app/ecran/police.js" as Police
import "qrc:/app/i18n/index.js" as Index
import "qrc:/app/moteur/succes.js" as Succes
import "qrc:/app/moteur/borne.js" as Borne
import "qrc:/app/borne/commandes.js" as Commandes
import "qrc:/app/borne/dessin.js" as Dessin
import "qrc:/app/borne/aides.js" as Aides
import "qrc:/app/ecran/aide.js" as Disposition
import "qrc:/app/moteur/ennemis.js" as Ennemis
import "qrc:/app/moteur/niveaux.js" as Niveaux
import "qrc:/app/i18n"

// Every language offered, English included: each text is in capitals, made
// of characters the font draws, and fits the room its screen gives it.
TestCase {
    name: "Catalogues"

    // Rooms in native pixels, by where the texts are drawn; any other text
    // is one line across the screen, 12 pixels from either edge.
    readonly property var salles: [
        // The gallery's rows end before the widest subject shown large.
        { largeur: Dessin.GALERIE.largeurRangee, ou: "rows of the gallery",
          cles: Object.keys(Ennemis.TYPES).filter(function (k) { return k !== "boss"; })
                  .map(function (k) { return Ennemis.TYPES[k].nom; })
                  .concat(Niveaux.BOSS.map(function (d) { return d.nom; })) },
        { largeur: Dessin.largeurGenerique(), ou: "column of the credits, left of Kavio",
          cles: Dessin.lignesGenerique(6).concat(Dessin.lignesGenerique(5)).filter(function (c) { return c !== ""; }) },
        { largeur: 106, ou: "side strip of the head-up display",
          cles: ["TIME", "LIVES", "BOMBS", "LANTERNS", "SHOT", "STAGE {n}", "THE DOCKS",
                 "THE MARKET", "THE BRIDGE", "THE HARBOUR", "THE PAGODA", "THE MOON"] },
        // The practice screen: values right-aligned in their column, labels
        // from x 140 to 10 pixels before it; the mode menu's PRACTICE mark.
        { largeur: Borne.VALEUR_PRATIQUE[2] - Borne.VALEUR_PRATIQUE[0], ou: "value column of the practice screen",
          cles: ["STAGE", "BOSS", "PHASE {n}", "{n}%", "ON", "OFF", "NORMAL", "ALWAYS"] },
        { largeur: Borne.VALEUR_PRATIQUE[0] - 10 - 140, ou: "label column of the practice screen",
          cles: ["START AT", "INVINCIBLE", "SPEED", "HITBOX", "START"] },
        { largeur: Borne.MARQUE_PRATIQUE[1] - Borne.MARQUE_PRATIQUE[0], ou: "PRACTICE mark of the mode menu",
          cles: ["PRACTICE"] },
        { largeur: 236, ou: "play zone",
          cles: ["LAMPION JUNK", "PAPER TIGER", "GREAT PARADE DRAGON", "LANTERN KING",
                 "BRONZE BELL", "JADE HARE", "SHOT MAX", "SHOT {n}/4", "BOMB +1", "EXTRA LIFE", "HITS {n}", "DEMO",
                 "REPLAY"] },
        { largeur: 264, ou: "panel of the achievements screen",
          cles: Succes.LISTE.map(function (d) { return d.en[0]; }) },
        // Descriptions are broken into lines above the UNLOCKED line.
        { largeur: 264, lignes: 3, ou: "description of the achievements screen",
          cles: ["HIDDEN ACHIEVEMENT"], fin: "." },
        // The CONTROLS screen: labels before the keys at x 196, the keys up
        // to the pad's column at x 414.
        { largeur: 130, ou: "label column of the CONTROLS screen",
          cles: Commandes.ACTIONS.map(function (a) { return Borne.LIBELLES_COMMANDES[a]; }) },
        { largeur: 214, ou: "key column of the CONTROLS screen", cles: ["PRESS A KEY"] },
        { largeur: 350, ou: "row of the CONTROLS screen", cles: ["RESET TO DEFAULTS"] },
        // Left of the option's value, 60% at most.
        { largeur: 168, ou: "label of the STICK DEAD ZONE option", cles: ["STICK DEAD ZONE"] }
    ]
    readonly property int ecran: 456
    // Help lines drawn over the frozen game, in the play zone.
    readonly property var aidesDansLaZone: ["continue", "rediffusion", "rediffusion_retour"]
    readonly property var familles: ["clavier", "box", "tv", "tactile", "xbox"]
    readonly property int colonneLangue: 200

    property var cles: []

    function initTestCase() {
        var requete = new XMLHttpRequest();
        requete.open("GET", "qrc:/app/i18n/en.json");
        requete.send();
        tryVerify(function () { return requete.readyState === XMLHttpRequest.DONE; });
        var en = JSON.parse(requete.responseText);
        var liste = [];
        for (var c in en) {
            if (en.hasOwnProperty(c) && c.charAt(0) !== "@")
                liste.push(c);
        }
        cles = liste;
    }

    function choisir(code) {
        var fin = { fait: false };
        Langue.choisir(code, function () { fin.fait = true; });
        tryVerify(function () { return fin.fait; }, 3000, "loading " + code);
        compare(Langue.code, code);
    }

    function salle(cle) {
        for (var i = 0; i < salles.length; i++) {
            var s = salles[i];
            if (s.cles.indexOf(cle) >= 0 || (s.fin && cle.slice(-s.fin.length) === s.fin))
                return s;
        }
        return { largeur: ecran, ou: "screen" };
    }

    function illisibles(texte, code) {
        var m = Police.majuscules(texte);
        var r = "";
        for (var i = 0; i < m.length; i++) {
            var c = m.charCodeAt(i);
            var ok = Police.estBlanc(c)
                || (Police.estLarge(c) ? Police.dossierLarge(m.charAt(i), code) !== ""
                                       : Police.P.avances.hasOwnProperty(c));
            if (!ok && r.indexOf(m.charAt(i)) < 0)
                r += m.charAt(i);
        }
        return r;
    }

    function test_cles() {
        compare(cles.length, 315);
        compare(Index.disponibles[0], "en");
        compare(String(Langue.dossier), "qrc:/app/i18n/", "catalogues are read beside Langue");
    }

    function test_langues() {
        var fautes = [];
        for (var l = 0; l < Index.disponibles.length; l++) {
            var code = Index.disponibles[l];
            choisir(code);
            var valeurs = { n: 88, total: 42, name: Langue.t("FESTIVAL MILLIONAIRE"),
                            mode: Langue.t("BOSS CARAVAN"), key: Langue.t("key|SPACE") };
            for (var i = 0; i < cles.length; i++) {
                var brut = Langue.t(cles[i]).replace(/\{[A-Za-z0-9_]+\}/g, "");
                var texte = Langue.t(cles[i], cles[i] === "STAGE {n}" ? { n: 6 } : valeurs);
                var s = salle(cles[i]);
                var faute = "";
                if (brut.toUpperCase() !== brut)
                    faute = "not in capitals";
                else if (illisibles(texte, code) !== "")
                    faute = "the font cannot draw " + illisibles(texte, code);
                else if (s.lignes && Police.lignes(texte, s.largeur).length > s.lignes)
                    faute = "more than " + s.lignes + " lines of " + s.largeur + " px in the " + s.ou;
                else if (!s.lignes && Police.largeur(texte) > s.largeur)
                    faute = Police.largeur(texte) + " px, wider than the " + s.largeur + " px of the " + s.ou;
                if (faute !== "")
                    fautes.push(code + " \"" + cles[i] + "\" = \"" + texte + "\": " + faute);
            }
            // Each action's own keys, as its row of the CONTROLS screen shows them.
            for (var k = 0; k < Commandes.ACTIONS.length; k++) {
                var touches = Commandes.nomsTouches({}, Commandes.ACTIONS[k]).map(function (n) { return Langue.t(n); }).join("  ");
                if (Police.largeur(touches) > 214)
                    fautes.push(code + " keys of " + Commandes.ACTIONS[k] + " \"" + touches + "\": " + Police.largeur(touches) + " px, wider than 214");
            }
            // The training row of the mode menu ends before the PRACTICE mark.
            var rangee = Dessin.texteMode("entrainement", 6, "");
            if (Police.largeur(rangee) > Borne.MARQUE_PRATIQUE[0] - 8 - 170)
                fautes.push(code + " training row \"" + rangee + "\" runs into the PRACTICE mark");
            // Every help line, for every family of devices, fits its room.
            for (var scene in Aides.LIGNES) {
                var place = aidesDansLaZone.indexOf(scene) >= 0 ? 236 : ecran;
                for (var f = 0; f < familles.length; f++) {
                    var aide = Aides.ligne(scene, familles[f]);
                    var large = aide ? Disposition.disposer(aide.elements).largeur : 0;
                    if (large > place)
                        fautes.push(code + " help line of " + scene + " for " + familles[f] + ": " + large + " px, wider than "
                                    + place);
                }
            }
            var nom = Langue.nom(code);
            if (illisibles(nom, code) !== "" || Police.largeur(nom) > colonneLangue)
                fautes.push(code + " name \"" + nom + "\" is not drawable in the " + colonneLangue + " px column");
        }
        compare(fautes, []);
    }
}
