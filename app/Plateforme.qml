// The link to the optional platform provider: achievements and their
// counters, leaderboard scores, presence and the cloud copy of the save. With
// no provider everything stays local and the game behaves the same; every
// call to a provider is optional and guarded.
import QtQuick 2.4
import "moteur/succes.js" as Succes
import "moteur/classements.js" as Classements
import "moteur/nuage.js" as Nuage
import "moteur/presence.js" as Presence

Item {
    id: root

    property var memoire: null
    property var fournisseur: null
    readonly property string nom: fournisseur && typeof fournisseur.nom === "string" ? fournisseur.nom : ""
    readonly property string manette: fournisseur && typeof fournisseur.manette === "string" ? fournisseur.manette : ""
    readonly property bool tv: !!fournisseur && fournisseur.tv === true
    readonly property bool deck: !!fournisseur && fournisseur.deck === true
    readonly property bool notifie: !!fournisseur && fournisseur.notifie === true
    property var etatPresence: null
    property var dernierEnvoi: null
    property string nuageConnu: ""
    property bool enSynchro: false

    signal debloque(string id)
    signal superposition(bool active)

    // Calls an operation of the provider when it has one; a failing call is
    // logged and gives no result.
    function appeler(f, args) {
        if (!fournisseur || typeof fournisseur[f] !== "function")
            return undefined;
        try {
            return fournisseur[f].apply(fournisseur, args);
        } catch (e) {
            console.log("FANALIS_PLATEFORME erreur " + f + " " + (e && e.message !== undefined ? e.message : e));
            return undefined;
        }
    }

    // An achievements result: counters, then unlocks, then the save.
    function publier(r) {
        if (!r)
            return;
        for (var i = 0; i < r.stats.length; i++)
            progresser(r.stats[i]);
        for (var k = 0; k < r.debloques.length; k++) {
            appeler("debloquer", [r.debloques[k]]);
            debloque(r.debloques[k]);
        }
        if (r.garder)
            memoire.garderSucces();
    }

    // The progress of the locked counter achievements of a counter, then the
    // counter itself. Threshold-1 achievements are only ever unlocked.
    function progresser(stat) {
        var s = memoire.succes;
        for (var i = 0; i < Succes.LISTE.length; i++) {
            var d = Succes.LISTE[i];
            if (d.stat === stat && d.seuil > 1 && !Succes.debloque(s, d.id))
                appeler("progresser", [d.id, Math.min(s.stats[stat], d.seuil), d.seuil]);
        }
        appeler("statistique", [stat, s.stats[stat]]);
    }

    function debutPartie(mode) {
        dernierEnvoi = null;
        publier(Succes.debutPartie(memoire.succes, mode, maintenant()));
    }

    function evenements(liste, partie) {
        publier(Succes.traiter(memoire.succes, liste, partie, jour(), maintenant()));
    }

    function code() {
        publier(Succes.code(memoire.succes, maintenant()));
    }

    // Scores of a game leaving play, once per game and score: the continue
    // prompt followed by GAME OVER sends one score.
    function finPartie(mode, partie) {
        if (!partie || (dernierEnvoi && dernierEnvoi.partie === partie && dernierEnvoi.score === partie.score))
            return;
        dernierEnvoi = { partie: partie, score: partie.score };
        var courant = memoire.succes.courant;
        var l = Classements.envois(mode, partie.score, courant ? courant.chaineMax : 0);
        for (var i = 0; i < l.length; i++)
            appeler("envoyerScore", [l[i].id, l[i].score, jour()]);
    }

    // Presence is sent only when it changes.
    function scene(nomScene, mode, partie) {
        var e = Presence.etat(nomScene, mode, partie);
        if (Presence.pareil(e, etatPresence))
            return;
        etatPresence = e;
        appeler("presence", [e.cle, e.mode, e.niveau]);
    }

    // The current save as a document, checked exactly like a remote one;
    // null when it is too large to be read back.
    function documentLocal() {
        var m = memoire;
        return Nuage.lire(Nuage.ecrire(Nuage.document(m.scores, m.reglages, m.progression, m.succes, m.horodatage)));
    }

    // Reads the cloud, merges it with the save, keeps and writes back what
    // differs, and resends the unlocks and counters made offline.
    function synchroniser() {
        if (!memoire || !fournisseur || enSynchro)
            return;
        enSynchro = true;
        try {
            var texte = appeler("lireNuage", [Nuage.FICHIER]);
            if (typeof texte !== "string")
                texte = "";
            var distant = Nuage.lireListe(texte);
            var local = documentLocal();
            // A save too large for the cloud stays as it is, untouched.
            if (local) {
                var fusion = Nuage.fusionner(local, distant);
                // A conflict list is always rewritten, so that the cloud ends
                // up with one document.
                nuageConnu = distant && texte.charAt(0) !== "[" ? Nuage.canonique(distant) : "";
                if (!Nuage.pareils(fusion, local) || fusion.horodatage !== memoire.horodatage)
                    memoire.remplacer(fusion);
                ecrireEtat(fusion);
            }
            var debloques = memoire.succes.debloques;
            for (var id in debloques) {
                if (debloques.hasOwnProperty(id))
                    appeler("debloquer", [id]);
            }
            for (var i = 0; i < Succes.STATS.length; i++)
                progresser(Succes.STATS[i]);
        } finally {
            enSynchro = false;
        }
    }

    // Writes a document unless the cloud is known to hold its state already;
    // only a confirmed write is remembered, so a failed one is retried. A
    // document longer than the readers take would never be read back: the
    // cloud keeps its last good copy.
    function ecrireEtat(doc) {
        var c = Nuage.canonique(doc);
        if (c === nuageConnu)
            return;
        var texte = Nuage.ecrire(doc);
        if (texte.length > Nuage.TAILLE_MAX) {
            console.log("FANALIS_PLATEFORME erreur ecrireNuage a document of " + texte.length
                        + " characters, more than the " + Nuage.TAILLE_MAX + " read back");
            return;
        }
        if (appeler("ecrireNuage", [Nuage.FICHIER, texte]) === true)
            nuageConnu = c;
    }

    function ecrireNuage() {
        if (!memoire || !fournisseur)
            return;
        enSynchro = true;
        try {
            var doc = documentLocal();
            if (doc)
                ecrireEtat(doc);
        } finally {
            enSynchro = false;
        }
    }

    // Leaving the foreground: the pending cloud write goes out at once.
    function suspendre() {
        if (!groupe.running)
            return;
        groupe.stop();
        ecrireNuage();
    }

    function maintenant() {
        return Math.floor(Date.now() / 1000);
    }

    function jour() {
        return Classements.jour(new Date());
    }

    QtObject {
        id: prive

        property var connecte: null
        property var suivie: null

        function surSuperposition(active) {
            root.superposition(active);
        }

        function surNuage() {
            root.synchroniser();
        }

        function surChangement() {
            if (root.fournisseur)
                groupe.restart();
        }

        function suivre(m) {
            if (suivie)
                suivie.changement.disconnect(surChangement);
            suivie = m;
            if (m)
                m.changement.connect(surChangement);
        }

        // A provider may lack either signal.
        function brancher(f) {
            var ancien = connecte;
            if (ancien && ancien.superpositionChanged && ancien.superpositionChanged.disconnect)
                ancien.superpositionChanged.disconnect(surSuperposition);
            if (ancien && ancien.nuageChanged && ancien.nuageChanged.disconnect)
                ancien.nuageChanged.disconnect(surNuage);
            connecte = f;
            if (f && f.superpositionChanged && f.superpositionChanged.connect)
                f.superpositionChanged.connect(surSuperposition);
            if (f && f.nuageChanged && f.nuageChanged.connect)
                f.nuageChanged.connect(surNuage);
        }
    }

    // Changes of the save are written to the cloud in one go, 2 s after the
    // last of a burst.
    Timer {
        id: groupe

        interval: 2000
        onTriggered: root.ecrireNuage()
    }

    onMemoireChanged: prive.suivre(memoire)
    onFournisseurChanged: prive.brancher(fournisseur)
    Component.onCompleted: {
        prive.suivre(memoire);
        prive.brancher(fournisseur);
    }
    Component.onDestruction: {
        prive.suivre(null);
        prive.brancher(null);
    }
}
