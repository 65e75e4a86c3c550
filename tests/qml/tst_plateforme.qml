import QtQuick 2.4
import QtTest 1.0
import "qrc:/app"
import "qrc:/app/moteur/stockage.js" as Stockage
import "qrc:/app/moteur/succes.js" as Succes
import "qrc:/app/moteur/nuage.js" as Nuage

TestCase {
    id: test

    name: "Plateforme"

    // The save, as the platform layer sees it.
    QtObject {
        id: memoireEssai

        property var scores: Stockage.lireScores("")
        property var reglages: Stockage.lireReglages("")
        property var progression: Stockage.lireProgression("")
        property var succes: Succes.nouveau()
        property real horodatage: 0
        property int gardes: 0
        property int remplacements: 0

        signal changement()

        function garderSucces() {
            gardes += 1;
        }

        function remplacer(doc) {
            remplacements += 1;
            scores = doc.scores;
            reglages = doc.reglages;
            progression = doc.progression;
            succes = doc.succes;
            horodatage = doc.horodatage;
        }
    }

    // A provider that records its calls and keeps its cloud in a text.
    QtObject {
        id: faux

        property string nom: "faux"
        property string manette: "playstation"
        property var tv: "yes"
        property bool deck: true
        property var appels: []
        property string contenu: ""
        property bool ecritureReussie: true

        signal superpositionChanged(bool active)
        signal nuageChanged()

        function noter(t) { appels.push(t); }
        function debloquer(id) { noter("debloquer " + id); return true; }
        function progresser(id, v, s) { noter("progresser " + id + " " + v + "/" + s); return true; }
        function statistique(n, v) { noter("statistique " + n + " " + v); return true; }
        function envoyerScore(id, score, jour) { noter("score " + id + " " + score); return true; }
        function presence(cle, mode, niveau) { noter("presence " + cle + " " + mode + " " + niveau); }
        function lireNuage(f) { noter("lire " + f); return contenu; }
        function ecrireNuage(f, texte) {
            noter("ecrire " + f);
            if (ecritureReussie)
                contenu = texte;
            return ecritureReussie;
        }
    }

    // A provider with almost nothing, and one whose calls fail.
    QtObject {
        id: pauvre

        property string nom: "pauvre"
    }

    QtObject {
        id: casse

        function lireNuage(f) { throw new Error("disque absent"); }
    }

    Component {
        id: fabrique

        Plateforme {
            memoire: memoireEssai
        }
    }

    SignalSpy {
        id: debloques

        signalName: "debloque"
    }

    function plateforme(f) {
        faux.appels = [];
        faux.contenu = "";
        faux.ecritureReussie = true;
        memoireEssai.succes = Succes.nouveau();
        memoireEssai.horodatage = 0;
        memoireEssai.gardes = 0;
        memoireEssai.remplacements = 0;
        var p = createTemporaryObject(fabrique, test, { fournisseur: f });
        debloques.clear();
        debloques.target = p;
        return p;
    }

    function appels(prefixe) {
        return faux.appels.filter(function (a) { return a.indexOf(prefixe) === 0; });
    }

    function test_proprietes() {
        var p = plateforme(faux);
        compare([p.nom, p.manette, p.tv, p.deck, p.notifie], ["faux", "playstation", false, true, false]);
        faux.manette = "xbox";
        compare(p.manette, "xbox");
        var q = plateforme(null);
        compare([q.nom, q.manette, q.tv], ["", "", false]);
    }

    function test_sansFournisseur() {
        var p = plateforme(null);
        p.synchroniser();
        memoireEssai.changement();
        p.debutPartie("arcade");
        compare(debloques.count, 1);
        compare(memoireEssai.gardes, 1);
        p.suspendre();
        wait(50);
        compare(memoireEssai.remplacements, 0);
    }

    function test_premiereEtSecondeSynchronisation() {
        var p = plateforme(faux);
        memoireEssai.succes = Succes.lire(JSON.stringify({ debloques: { PREMIER_ENVOL: 10, PAPIER_DECHIRE: 20 },
                                                      stats: { parties: 1, esprits: 3 } }));
        p.synchroniser();
        compare(appels("lire").length, 1);
        compare(appels("ecrire"), ["ecrire sauvegarde.json"]);
        compare(appels("debloquer"), ["debloquer PREMIER_ENVOL", "debloquer PAPIER_DECHIRE"]);
        compare(appels("statistique").length, 10);
        // Threshold-1 achievements are never reported as progress.
        compare(appels("progresser PREMIER_ENVOL").length, 0);
        verify(appels("progresser CENT_ESPRITS 3/100").length === 1);
        verify(p.nuageConnu !== "");

        // A fresh start, the cloud holding the same state: nothing is written.
        var cloud = faux.contenu;
        var q = plateforme(faux);
        faux.contenu = cloud;
        memoireEssai.succes = Succes.lire(JSON.stringify({ debloques: { PREMIER_ENVOL: 10, PAPIER_DECHIRE: 20 },
                                                      stats: { parties: 1, esprits: 3 } }));
        q.synchroniser();
        compare(appels("ecrire").length, 0);
        compare(memoireEssai.remplacements, 0);
    }

    function test_fusionAvecLeNuage() {
        var p = plateforme(faux);
        faux.contenu = Nuage.ecrire(Nuage.lire(JSON.stringify({ format: 1, jeu: "fanalis", horodatage: 50,
            scores: { arcade: [{ nom: "CLD", score: 999999, niveau: 6 }] } })));
        p.synchroniser();
        compare(memoireEssai.remplacements, 1);
        compare(memoireEssai.scores.arcade[0].nom, "CLD");
        compare(memoireEssai.horodatage, 50);
        compare(appels("ecrire").length, 1);
        // A conflict list is always rewritten as one document.
        var q = plateforme(faux);
        faux.contenu = "[" + Nuage.ecrire(Nuage.lire(JSON.stringify({ format: 1, jeu: "fanalis" }))) + "]";
        q.synchroniser();
        compare(appels("ecrire").length, 1);
        verify(faux.contenu.charAt(0) === "{");
    }

    function test_ecritureRateeReessayee() {
        var p = plateforme(faux);
        faux.ecritureReussie = false;
        p.synchroniser();
        compare(p.nuageConnu, "");
        faux.ecritureReussie = true;
        p.ecrireNuage();
        compare(appels("ecrire").length, 2);
        verify(p.nuageConnu !== "");
        p.ecrireNuage();
        compare(appels("ecrire").length, 2);
    }

    // A state whose document the readers would refuse is never written: the
    // cloud keeps its last good copy and the next change tries again.
    function test_documentTropGrand() {
        var p = plateforme(faux);
        var doc = Nuage.lire(Nuage.ecrire(Nuage.document(memoireEssai.scores, memoireEssai.reglages,
                                                         memoireEssai.progression, memoireEssai.succes, 0)));
        for (var i = 0; i < 7000; i++)
            doc.progression.ennemisVus.push("inconnu_" + i);
        p.ecrireEtat(doc);
        compare(appels("ecrire").length, 0);
        compare(p.nuageConnu, "");
    }

    function test_ecritureGroupee() {
        var p = plateforme(faux);
        memoireEssai.changement();
        wait(300);
        memoireEssai.changement();
        compare(appels("ecrire").length, 0);
        p.suspendre();
        compare(appels("ecrire").length, 1);
        p.suspendre();
        compare(appels("ecrire").length, 1);
        memoireEssai.scores.arcade[0].score += 1;
        memoireEssai.changement();
        tryVerify(function () { return appels("ecrire").length === 2; }, 4000);
    }

    function test_scoresUneFoisParPartieEtScore() {
        var p = plateforme(faux);
        p.debutPartie("arcade");
        var partie = { score: 4000, niveau: 2 };
        p.finPartie("arcade", partie);
        p.finPartie("arcade", partie);
        compare(appels("score"), ["score SCORE_ARCADE 4000"]);
        partie.score = 900;
        p.finPartie("arcade", partie);
        compare(appels("score"), ["score SCORE_ARCADE 4000", "score SCORE_ARCADE 900"]);
        p.finPartie("arcade", null);
        compare(appels("score").length, 2);
    }

    function test_presence() {
        var p = plateforme(faux);
        p.scene("titre", "arcade", null);
        p.scene("demo", "arcade", { niveau: 2 });
        p.scene("partie", "defi", { niveau: 4, boss: {} });
        compare(appels("presence"), ["presence #Etat_Titre  ", "presence #Etat_Boss defi 4"]);
    }

    function test_fournisseursIncomplets() {
        var p = plateforme(pauvre);
        p.synchroniser();
        p.debutPartie("arcade");
        p.scene("titre", "", null);
        compare(debloques.count, 1);
        var q = plateforme(casse);
        q.synchroniser();
        verify(!q.enSynchro);
    }

    function test_signaux() {
        var p = plateforme(faux);
        var recu = [];
        p.superposition.connect(function (a) { recu.push(a); });
        faux.superpositionChanged(true);
        compare(recu, [true]);
        faux.contenu = "";
        faux.nuageChanged();
        compare(appels("lire").length, 1);
    }
}
