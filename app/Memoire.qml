// The durable save: owns the live records (high scores, settings, progress,
// achievements tracking, kept replays) and keeps each as one text key of the
// settings store. The keys are read once when the store is ready; a key is
// written only when the owner of a change asks, and every such write but the
// replays' is announced: replays stay on this machine, out of the cloud copy.
import QtQuick 2.4
import fbx.application 1.0
import "moteur/stockage.js" as Stockage
import "moteur/succes.js" as Succes
import "moteur/rediffusion.js" as Rediffusion

Item {
    id: root

    property var scores: Stockage.lireScores("")
    property var reglages: Stockage.lireReglages("")
    property var progression: Stockage.lireProgression("")
    property var succes: Succes.nouveau()
    property var rediffusions: Rediffusion.gardeesVides()
    // Unix seconds of the last settings change, 0 when never changed; a real,
    // as an int would overflow in 2038.
    property real horodatage: 0
    property bool pret: false

    signal lu()
    signal changement()

    function garderScores() {
        magasin.scores = Stockage.ecrireScores(scores);
        changement();
    }

    function garderReglages() {
        horodatage = Math.floor(Date.now() / 1000);
        magasin.horodatage = String(horodatage);
        magasin.reglages = Stockage.ecrireReglages(reglages);
        changement();
    }

    function garderProgression() {
        magasin.progression = Stockage.ecrireProgression(progression);
        changement();
    }

    function garderSucces() {
        magasin.succes = Succes.ecrire(succes);
        changement();
    }

    function garderRediffusions() {
        magasin.rediffusions = Rediffusion.ecrireGardees(rediffusions);
    }

    // The state merged with the cloud copy: all five keys, no new time stamp,
    // no announcement. The game in course keeps its own counting state.
    function remplacer(doc) {
        var courant = succes.courant;
        scores = doc.scores;
        reglages = doc.reglages;
        progression = doc.progression;
        succes = doc.succes;
        succes.courant = courant;
        horodatage = Math.max(0, Math.floor(doc.horodatage)) || 0;
        magasin.scores = Stockage.ecrireScores(scores);
        magasin.reglages = Stockage.ecrireReglages(reglages);
        magasin.progression = Stockage.ecrireProgression(progression);
        magasin.succes = Succes.ecrire(succes);
        magasin.horodatage = String(horodatage);
    }

    Settings {
        id: magasin

        property string scores: ""
        property string reglages: ""
        property string progression: ""
        property string succes: ""
        property string horodatage: ""
        property string rediffusions: ""

        onReady: {
            if (root.pret)
                return;
            root.scores = Stockage.lireScores(scores);
            root.reglages = Stockage.lireReglages(reglages);
            root.progression = Stockage.lireProgression(progression);
            root.succes = Succes.lire(succes);
            root.horodatage = Stockage.lireHorodatage(horodatage);
            root.rediffusions = Rediffusion.lireGardees(rediffusions);
            root.pret = true;
            root.lu();
        }
    }
}
