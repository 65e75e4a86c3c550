// The current language, shared by the whole scene. Catalogues are read
// asynchronously from the program's resources; every text bound through t()
// or p() is translated again when `revision` moves.
pragma Singleton
import QtQuick 2.4
import "langue.js" as Langues

QtObject {
    id: root

    property string code: "en"
    property int revision: 0
    readonly property string systeme: Langues.detecter(
        (Qt.locale().uiLanguages || []).concat([Qt.locale().name]))
    // Where the catalogues are read from.
    property url dossier: Qt.resolvedUrl(".")

    property QtObject prive: QtObject {
        // Number of the latest choice, and of the latest one applied: a choice
        // whose files arrive after a later one was applied changes nothing.
        property int demande: 0
        property int applique: 0
    }

    // Reading `revision` makes every binding that calls t() or p() depend on
    // it, so the text is translated again when a language is loaded.
    function t(cle, valeurs) {
        return root.revision >= 0 ? Langues.t(cle, valeurs) : "";
    }

    function p(un, plusieurs, n, valeurs) {
        return root.revision >= 0 ? Langues.p(un, plusieurs, n, valeurs) : "";
    }

    function nom(c) {
        return Langues.nom(c);
    }

    function lire(c, texte, tables) {
        if (!texte)
            return;
        try {
            tables.push(JSON.parse(texte));
        } catch (e) {
            console.warn("Langue : " + c + ".json illisible : " + e.message);
        }
    }

    // Makes `choix` (a language code, or "" for the device's language) the
    // current language once its catalogues are read; `fini` is optional.
    function choisir(choix, fini) {
        var cible = Langues.connue(choix) ? choix : root.systeme;
        var fichiers = Langues.chaine(cible);
        var tables = [];
        var numero = ++root.prive.demande;
        var base = String(root.dossier);
        if (base.charAt(base.length - 1) !== "/")
            base += "/";

        function terminer() {
            if (numero > root.prive.applique) {
                root.prive.applique = numero;
                Langues.charger(cible, tables);
                root.code = Langues.code;
                root.revision += 1;
            }
            if (fini)
                fini();
        }

        function suivant(i) {
            if (i >= fichiers.length) {
                terminer();
                return;
            }
            var requete = new XMLHttpRequest();
            requete.onreadystatechange = function () {
                if (requete.readyState !== XMLHttpRequest.DONE)
                    return;
                // Local reads finish with status 0; an absent file reads empty.
                root.lire(fichiers[i], requete.responseText, tables);
                suivant(i + 1);
            };
            requete.open("GET", base + fichiers[i] + ".json");
            requete.send();
        }

        suivant(0);
    }
}
