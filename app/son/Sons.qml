// The sound player: one music channel (background loops and jingles), one
// voice channel and four effect channels taken in strict rotation. Every
// request goes through the same logic whether sound is on or off, so the log,
// the intervals and the jingle chains behave alike with `--muet`.
// The music channel is two players: jingles play as Audio, loops as a
// SoundEffect over WAV, because Audio leaves an audible gap at each turn of a
// loop and SoundEffect does not. While the announcer speaks, the music and
// the effects give way to it by about 6 dB and come back smoothly. The
// players exist only while sound is on: even silent, the multimedia library
// keeps reaching for the sound server.
import QtQuick 2.4
import QtMultimedia 5.4
import "catalogue.js" as Catalogue

Item {
    id: root

    property bool actif: !argument("--muet")
    property bool journal: argument("--journal-sons")
    // Optional function giving milliseconds, in place of the wall clock.
    property var horloge: null
    property real volumeMusique: 0.8
    property real volumeBruitages: 1.0
    // Track requested on the music channel; "" is silence.
    property string musique: ""
    property bool jingle: false
    property real debutJingle: 0
    // Background music asked for while a jingle plays; undefined when none.
    property var fondAttendu: undefined
    property int prochaine: 0
    // Last start (ms) of each effect, for the intervals.
    property var derniers: ({})

    function argument(nom) {
        return Qt.application.arguments.indexOf(nom) >= 0;
    }

    function jouer(id) {
        var p = Catalogue.piste(id);
        if (p === undefined)
            return;
        if (p.type === "musique" || p.type === "jingle") {
            jouerMusique(id);
            return;
        }
        var t = prive.maintenant();
        if (p.intervalle > 0 && derniers.hasOwnProperty(id) && t - derniers[id] < p.intervalle)
            return;
        derniers[id] = t;
        prive.noter(id);
        if (!actif)
            return;
        var c = canaux.item;
        var canal = c.voix;
        if (p.type !== "voix") {
            canal = c.effets[prochaine];
            prochaine = (prochaine + 1) % c.effets.length;
        }
        canal.stop();
        canal.source = prive.fichier(p);
        canal.play();
        if (p.type === "voix")
            prive.finVoix = t + p.duree * 1000;
    }

    function jouerMusique(id) {
        var p = Catalogue.piste(id);
        if (id !== musique)
            prive.noter(id);
        if (id === musique && prive.musiqueJoue())
            return;
        musique = id;
        fondAttendu = undefined;
        jingle = p !== undefined && p.type === "jingle";
        debutJingle = prive.maintenant();
        prive.arreterCanalMusique();
        if (!actif || p === undefined)
            return;
        var c = canaux.item;
        if (p.boucle) {
            c.boucle.source = prive.fichier(p);
            c.boucle.play();
        } else {
            c.musique.source = prive.fichier(p);
            c.musique.play();
        }
    }

    function fond(id) {
        if (jingle)
            fondAttendu = id;
        else
            assurer(id);
    }

    function assurer(id) {
        if (id === "")
            arreterMusique();
        else if (id !== musique)
            jouerMusique(id);
    }

    function arreterMusique() {
        if (musique !== "")
            prive.noter("-");
        musique = "";
        fondAttendu = undefined;
        jingle = false;
        prive.arreterCanalMusique();
    }

    // A SoundEffect cannot pause: a paused loop runs on muted and comes back
    // where it has got to.
    function pause(oui) {
        var c = canaux.item;
        if (!c)
            return;
        if (oui) {
            c.musique.pause();
            c.boucle.muted = true;
        } else if (musique !== "") {
            if (c.boucle.source.toString() !== "") {
                c.boucle.muted = false;
                if (!c.boucle.playing)
                    c.boucle.play();
            } else {
                c.musique.play();
            }
        }
    }

    function musiqueNiveau(n) {
        jouerMusique(Catalogue.musiqueNiveau(n));
    }

    // Off, the players go, and with them whatever they played.
    onActifChanged: {
        canaux.active = actif;
        if (!actif) {
            jingle = false;
            prive.finVoix = 0;
        } else if (musique !== "") {
            var m = musique;
            musique = "";
            jouerMusique(m);
        }
    }

    Component.onCompleted: canaux.active = actif

    QtObject {
        id: prive

        // Clock time at which the voice in course ends; 0 when none speaks.
        property real finVoix: 0
        // Gain of the music and the effects: lowered while a voice speaks.
        property real retrait: 1.0

        Behavior on retrait {
            NumberAnimation { id: glissement }
        }

        // Quick to make room, slow to come back.
        onFinVoixChanged: {
            glissement.duration = finVoix > 0 ? 40 : 600;
            retrait = finVoix > 0 ? 0.5 : 1.0;
        }

        function maintenant() {
            return root.horloge ? root.horloge() : Date.now();
        }

        function noter(id) {
            if (root.journal)
                console.log("FANALIS_SON " + maintenant() + " " + id);
        }

        function musiqueJoue() {
            var c = canaux.item;
            return !!c && (c.musique.playbackState === Audio.PlayingState || (c.boucle.playing && !c.boucle.muted));
        }

        // Both players stop, and the loop forgets its file so that a paused
        // jingle is told from a paused loop.
        function arreterCanalMusique() {
            var c = canaux.item;
            if (!c)
                return;
            c.musique.stop();
            c.boucle.stop();
            c.boucle.muted = false;
            c.boucle.source = "";
        }

        // The file of the format this system plays, beside the catalogue;
        // loops are WAV everywhere.
        function fichier(p) {
            var f = p.fichier;
            if (p.boucle)
                f = f.replace(".ogg", ".wav");
            else if (Qt.platform.os === "osx" || Qt.platform.os === "ios")
                f = f.replace(".ogg", ".m4a");
            else if (Qt.platform.os === "windows")
                f = f.replace(".ogg", ".mp3");
            return Qt.resolvedUrl(f);
        }

        // A jingle ended (on its own, by an error, or by its time while
        // silent): its sequel, else the background asked for meanwhile.
        function finJingle() {
            var p = Catalogue.piste(root.musique);
            if (!root.jingle || p === undefined)
                return;
            root.jingle = false;
            var suivante = p.suite !== "" ? p.suite : root.fondAttendu;
            root.fondAttendu = undefined;
            if (suivante === undefined || suivante === "")
                root.arreterMusique();
            else
                root.jouerMusique(suivante);
        }
    }

    // The six players, made when sound comes on.
    Loader {
        id: canaux

        active: false
        sourceComponent: Item {
            readonly property var musique: canalMusique
            readonly property var boucle: boucleMusique
            readonly property var voix: canalVoix
            readonly property var effets: [effet0, effet1, effet2, effet3]

            Audio {
                id: canalMusique

                objectName: "musique"
                volume: root.volumeMusique * prive.retrait
                onStatusChanged: {
                    if (status === Audio.EndOfMedia)
                        prive.finJingle();
                }
                onError: prive.finJingle()
            }

            SoundEffect {
                id: boucleMusique

                objectName: "boucle"
                loops: SoundEffect.Infinite
                volume: root.volumeMusique * prive.retrait
            }

            Audio { id: canalVoix; objectName: "voix"; volume: root.volumeBruitages }
            Audio { id: effet0; objectName: "effet0"; volume: root.volumeBruitages * prive.retrait }
            Audio { id: effet1; objectName: "effet1"; volume: root.volumeBruitages * prive.retrait }
            Audio { id: effet2; objectName: "effet2"; volume: root.volumeBruitages * prive.retrait }
            Audio { id: effet3; objectName: "effet3"; volume: root.volumeBruitages * prive.retrait }
        }
    }

    // The voice's time is up: the others come back.
    Timer {
        interval: 50
        repeat: true
        running: prive.finVoix > 0
        onTriggered: {
            if (prive.maintenant() >= prive.finVoix)
                prive.finVoix = 0;
        }
    }

    // While silent, a jingle ends when its time is up.
    Timer {
        interval: 50
        repeat: true
        running: !root.actif && root.jingle
        onTriggered: {
            var p = Catalogue.piste(root.musique);
            if (p !== undefined && prive.maintenant() - root.debutJingle >= p.duree * 1000)
                prive.finJingle();
        }
    }
}
