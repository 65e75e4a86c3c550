// The cabinet view on a save, a sound player and a platform that only
// record what they are asked, with the stand-in game scene unless `sourceJeu`
// names the real one.
import QtQuick 2.4
import "qrc:/app/borne"
import "qrc:/app/moteur/stockage.js" as Stockage
import "qrc:/app/moteur/succes.js" as Succes
import "qrc:/app/moteur/rediffusion.js" as Rediffusion

Item {
    id: root

    property alias borne: vue
    property alias memoire: memoireEssai
    property alias sons: sonsEssai
    property alias plateforme: plateformeEssai
    property url sourceJeu: Qt.resolvedUrl("JeuEssai.qml")

    width: 480
    height: 270

    QtObject {
        id: memoireEssai

        property var scores: Stockage.lireScores("")
        property var reglages: Stockage.lireReglages("")
        property var progression: Stockage.lireProgression("")
        property var succes: Succes.nouveau()
        property var rediffusions: Rediffusion.gardeesVides()
        property var gardes: ({ reglages: 0, scores: 0, progression: 0, rediffusions: 0 })

        function garderReglages() { gardes.reglages += 1; }
        function garderScores() { gardes.scores += 1; }
        function garderProgression() { gardes.progression += 1; }
        function garderRediffusions() { gardes.rediffusions += 1; }
    }

    QtObject {
        id: sonsEssai

        // Every effect, jingle and track asked for, in order; the music
        // channel's request apart.
        property var joues: []
        property string musique: ""
        property var pauses: []

        function jouer(id) { joues.push(id); }
        function fond(id) { musique = id; }
        function assurer(id) { musique = id; }
        function arreterMusique() { musique = ""; }
        function pause(oui) { pauses.push(oui); }
    }

    QtObject {
        id: plateformeEssai

        property string manette: ""
        property bool tv: false
        property bool notifie: false
        property var appels: []

        signal debloque(string id)

        function debutPartie(mode) { appels.push("debutPartie:" + mode); }
        function evenements(liste, partie) { appels.push("evenements:" + liste.length); }
        function code() { appels.push("code"); }
        function finPartie(mode, partie) { appels.push("finPartie:" + mode + ":" + partie.score); }
        function scene(nom, mode, partie) { }
    }

    Borne {
        id: vue

        memoire: memoireEssai
        sons: sonsEssai
        plateforme: plateformeEssai
        sourceJeu: root.sourceJeu
    }
}
