// Writes api-qt55.txt, the table of what the set-top box's Qt offers to the
// scene, from two sources:
//  - the type descriptions (plugins.qmltypes) that Debian's Qt 5.15 QML
//    modules ship: each type's `exports` say in which import version its name
//    appeared, and each member's `revision` becomes an import version through
//    the exports of its class (or of the classes built on it) that carry that
//    revision;
//  - notes-qt55.txt, kept by hand, for what those files cannot say: members
//    added without a revision, the Qt object, the JavaScript built-ins, the
//    QML language's own features.
// Usage: node generer-table.js [<qml folder>]   (writes beside this script)
"use strict";
var fs = require("fs");
var path = require("path");

var ICI = __dirname;
var QML = process.argv[2] || "/usr/lib/x86_64-linux-gnu/qt5/qml";

// Description file, module, and whether its revisions follow its minor
// versions (revision 7 = 2.7), which dates members of classes that no export
// covers (event objects, grouped properties).
var MODULES = [
    ["QtQml/plugins.qmltypes", "QtQml", true],
    ["QtQml/Models.2/plugins.qmltypes", "QtQml.Models", true],
    ["QtQuick.2/plugins.qmltypes", "QtQuick", true],
    ["QtQuick/Window.2/plugins.qmltypes", "QtQuick.Window", true],
    ["QtMultimedia/plugins.qmltypes", "QtMultimedia", false],
    ["Qt/labs/settings/plugins.qmltypes", "Qt.labs.settings", false],
    ["builtins.qmltypes", "QtQml", true]
];

// A reader for the qmltypes syntax: objects, `name: value` pairs, strings,
// numbers, booleans, lists and maps.
function lireQmltypes(texte) {
    var i = 0, n = texte.length;
    function blancs() {
        for (;;) {
            while (i < n && /\s/.test(texte[i])) i++;
            if (texte.startsWith("//", i)) { while (i < n && texte[i] !== "\n") i++; }
            else if (texte.startsWith("/*", i)) { i = texte.indexOf("*/", i) + 2; }
            else return;
        }
    }
    function jeton() {
        blancs();
        if (i >= n) return null;
        var c = texte[i];
        if (c === "\"") {
            var s = "";
            for (i++; texte[i] !== "\""; i++) {
                if (texte[i] === "\\") i++;
                s += texte[i];
            }
            i++;
            return { sorte: "texte", v: s };
        }
        if ("{}[]:;,".indexOf(c) >= 0) { i++; return { sorte: c }; }
        var m = /^[-\w.]+/.exec(texte.slice(i, i + 256));
        if (!m) throw new Error("qmltypes: unexpected '" + c + "' at " + i);
        i += m[0].length;
        return { sorte: "mot", v: m[0] };
    }
    function suivant() { var k = i, t = jeton(); i = k; return t; }
    function valeur() {
        var t = jeton(), u;
        if (t.sorte === "[") {
            var liste = [];
            while ((u = suivant()).sorte !== "]") {
                if (u.sorte === ",") jeton(); else liste.push(valeur());
            }
            jeton();
            return liste;
        }
        if (t.sorte === "{") {
            var table = {};
            while ((u = jeton()).sorte !== "}") {
                if (u.sorte === ",") continue;
                jeton();
                table[u.v] = valeur();
            }
            return table;
        }
        if (t.sorte === "texte") return t.v;
        if (t.v === "true" || t.v === "false") return t.v === "true";
        return Number(t.v);
    }
    function objet(nom) {
        var o = { sorte: nom, enfants: [] }, t;
        jeton();
        while ((t = jeton()).sorte !== "}") {
            if (t.sorte === ";") continue;
            if (suivant().sorte === "{") o.enfants.push(objet(t.v));
            else { jeton(); o[t.v] = valeur(); }
        }
        return o;
    }
    var t;
    while ((t = jeton()) !== null) {
        if (t.v === "import") { jeton(); jeton(); continue; }
        return objet(t.v);
    }
    throw new Error("qmltypes: no Module");
}

function comparerVersions(a, b) {
    var x = a.split(".").map(Number), y = b.split(".").map(Number);
    return x[0] - y[0] || x[1] - y[1];
}

var classes = {};     // C++ name -> { proto, attache, module, exports: [[module, name, version, revision]], membres: [] }
var ordre = [];
MODULES.forEach(function (m) {
    var doc = lireQmltypes(fs.readFileSync(path.join(QML, m[0]), "utf8"));
    doc.enfants.forEach(function (c) {
        if (c.sorte !== "Component") return;
        var k = {
            proto: c.prototype || "-", attache: c.attachedType || "-", module: m[1],
            mineures: m[2], exports: [], membres: c.enfants, singleton: !!c.isSingleton
        };
        (c.exports || []).forEach(function (e, j) {
            var r = /^(.*)\/(\w+) (\d+\.\d+)$/.exec(e);
            k.exports.push([r[1], r[2], r[3], (c.exportMetaObjectRevisions || [])[j] || 0]);
        });
        if (!classes[c.name]) ordre.push(c.name);
        classes[c.name] = k;
    });
});

// The exports that can reveal a member of `nom`: its own and those of every
// class built on it.
function exportsVisibles(nom) {
    var l = [];
    ordre.forEach(function (autre) {
        for (var c = autre; c && classes[c]; c = classes[c].proto) {
            if (c === nom) { l = l.concat(classes[autre].exports); return; }
        }
    });
    return l;
}

function depuis(nom, revision) {
    var k = classes[nom], meilleur = null;
    exportsVisibles(nom).forEach(function (e) {
        if (e[3] >= revision && (!meilleur || comparerVersions(e[2], meilleur[2]) < 0)) meilleur = e;
    });
    if (meilleur) return meilleur[0] + "/" + meilleur[2];
    if (revision === 0) return "-";
    if (k.mineures) return k.module + "/" + (k.module === "QtMultimedia" ? 5 : 2) + "." + revision;
    throw new Error(nom + ": no import version for revision " + revision);
}

function typeDe(t) {
    return (t || "-").replace(/\s+/g, "");
}

var lignes = [];
var nTypes = 0, nMembres = 0;
ordre.forEach(function (nom) {
    var k = classes[nom];
    lignes.push("classe " + nom + " " + k.proto + " " + k.attache);
    var premieres = {};
    k.exports.forEach(function (e) {
        var cle = e[0] + " " + e[1];
        if (!premieres[cle] || comparerVersions(e[2], premieres[cle]) < 0) premieres[cle] = e[2];
    });
    Object.keys(premieres).sort().forEach(function (cle) {
        var p = cle.split(" ");
        lignes.push("type " + nom + " " + p[1] + " " + p[0] + "/" + premieres[cle] + (k.singleton ? " singleton" : ""));
        nTypes++;
    });
    var vus = {};
    k.membres.forEach(function (m) {
        var sorte = { Property: "propriete", Signal: "signal", Method: "methode", Enum: "enum" }[m.sorte];
        if (!sorte) return;
        var quand = depuis(nom, m.revision || 0);
        var cle = sorte + " " + m.name;
        if (vus[cle] !== undefined) {
            // Overloads: the oldest form decides.
            return;
        }
        vus[cle] = true;
        var params = m.enfants.filter(function (p) { return p.sorte === "Parameter"; })
            .map(function (p) { return p.name + ":" + typeDe(p.type); });
        lignes.push("membre " + nom + " " + sorte + " " + m.name + " " + typeDe(m.type) + " " + quand +
            (params.length ? " " + params.join(" ") : ""));
        nMembres++;
        if (sorte === "enum") {
            var valeurs = Array.isArray(m.values) ? m.values : Object.keys(m.values || {});
            valeurs.forEach(function (v) {
                lignes.push("membre " + nom + " valeur " + v + " - " + depuis(nom, 0));
                nMembres++;
            });
        }
    });
});

var notes = fs.readFileSync(path.join(ICI, "notes-qt55.txt"), "utf8");
var nNotes = notes.split("\n").filter(function (l) { return /^\w/.test(l); }).length;

var entete = [
    "# What the set-top box's Qt 5.5 offers the scene, and since when each part exists.",
    "# Written by generer-table.js: never edit by hand; edit notes-qt55.txt or the",
    "# script, then run `cmake --build build --target table_compat`.",
    "#",
    "# Made from the plugins.qmltypes files of Debian's Qt 5.15 QML modules (" +
        MODULES.map(function (m) { return m[1]; }).filter(function (v, i, a) { return a.indexOf(v) === i; }).join(", ") + "):",
    "# a type's name dates from the first import version that exports it; a member's",
    "# revision is dated by the first export of its class (or of a class built on it)",
    "# carrying that revision, or, where no export does, by the module's minor version",
    "# of that number. " + nTypes + " type names and " + nMembres + " members from there; then " + nNotes + " lines of",
    "# notes-qt55.txt (Qt's documentation and the Qt 5.5 engine's sources) for what is",
    "# not revisioned: they come last and win over the same member above.",
    "#",
    "# boite <module> <version>                      what the box's imports may ask",
    "# classe <C++ class> <prototype> <attached>",
    "# type <C++ class> <QML name> <module>/<version> [singleton]",
    "# membre <C++ class> <kind> <name> <type> <since> [<parameter>:<type> ...]",
    "#   kind: propriete, signal, methode, enum, valeur; since: <module>/<version>,",
    "#   Qt/<version> (a Qt release) or - (as old as its class)",
    "# js <name> <since>                               a JavaScript built-in",
    "# langage <feature> <since>                       a QML language feature",
    ""
];
fs.writeFileSync(path.join(ICI, "api-qt55.txt"),
    entete.join("\n") + lignes.join("\n") + "\n\n# notes-qt55.txt\n" + notes);
console.log(nTypes + " type names, " + nMembres + " members, " + nNotes + " notes");
