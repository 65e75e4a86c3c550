// Keeps the scene layer runnable on the set-top box (Qt 5.5, QtQuick 2.4):
//  - every .js parses as ECMAScript 5 (its .pragma and .import lines aside);
//  - every .qml imports nothing newer than the box offers, and its functions
//    parse as ECMAScript 5; the rest of its script is scanned for newer syntax;
//  - modules import each other by relative paths (the box loads over HTTP);
//  - engine modules never call Math.random, Date or the platform's trigonometry.
// Usage: node box.js <folder> [<folder> ...]   (prints each fault, exits 1 on any)
"use strict";
var fs = require("fs");
var path = require("path");
// Debian's node-acorn lives outside the search path of some Node.js builds.
var acorn;
try { acorn = require("acorn"); } catch (e) { acorn = require("/usr/share/nodejs/acorn"); }

var VERSIONS = {
    "QtQuick": 2.4, "QtQuick.Window": 2.2, "QtMultimedia": 5.4,
    "Qt.labs.settings": 1.0, "QtTest": 1.0, "fbx.application": 1.0
};
var INTERDITS_MOTEUR = ["random", "sin", "cos", "tan", "asin", "acos", "atan", "atan2"];
var NOUVEAUTES = [
    [/=>/, "arrow function"],
    [/`/, "template string"],
    [/(^|[^.\w$])(let|const)\s+[\w$[{]/, "let/const"],
    [/(^|[^.\w$])class\s+[\w$]/, "class"],
    [/\.\.\.[\w$[({]/, "spread"],
    [/\*\*/, "exponent operator"],
    [/Math\.imul|Object\.assign|new\s+(Map|Set|WeakMap|Promise)\b/, "newer built-in"],
    [/\bfor\s*\([^;)]*\bof\b/, "for-of"]
];

var fautes = [];
function faute(fichier, ligne, texte) {
    fautes.push(fichier + ":" + ligne + ": " + texte);
}

function fichiers(dossier, ext, liste) {
    if (!fs.existsSync(dossier)) return liste;
    fs.readdirSync(dossier).sort().forEach(function (nom) {
        var p = path.join(dossier, nom);
        if (fs.statSync(p).isDirectory()) fichiers(p, ext, liste);
        else if (nom.slice(-ext.length) === ext) liste.push(p);
    });
    return liste;
}

function relatif(chemin) {
    return !/^([a-z]+:|\/)/i.test(chemin);
}

// Blanks comments and the inside of string literals, keeping every line and
// column where it was, so that scans see code only.
function sansTextes(src) {
    var out = "", i = 0, n = src.length;
    while (i < n) {
        var c = src[i], d = src[i + 1];
        if (c === "/" && d === "/") {
            while (i < n && src[i] !== "\n") { out += " "; i++; }
        } else if (c === "/" && d === "*") {
            while (i < n && !(src[i] === "*" && src[i + 1] === "/")) { out += src[i] === "\n" ? "\n" : " "; i++; }
            out += "  "; i += 2;
        } else if (c === "\"" || c === "'") {
            out += c; i++;
            while (i < n && src[i] !== c && src[i] !== "\n") {
                if (src[i] === "\\") { out += " "; i++; }
                out += " "; i++;
            }
            out += c; i++;
        } else {
            out += c; i++;
        }
    }
    return out;
}

function estMoteur(fichier) {
    return /[\\/](moteur)[\\/][^\\/]+\.js$/.test(fichier);
}

function verifierAst(fichier, ast, decalage) {
    (function visiter(noeud) {
        if (!noeud || typeof noeud.type !== "string") return;
        if (noeud.type === "MemberExpression" && !noeud.computed &&
            noeud.object.type === "Identifier" && noeud.object.name === "Math" &&
            INTERDITS_MOTEUR.indexOf(noeud.property.name) >= 0)
            faute(fichier, noeud.loc.start.line + decalage, "engine module calls Math." + noeud.property.name);
        if (noeud.type === "Identifier" && noeud.name === "Date")
            faute(fichier, noeud.loc.start.line + decalage, "engine module reads Date");
        Object.keys(noeud).forEach(function (k) {
            var v = noeud[k];
            if (Array.isArray(v)) v.forEach(visiter);
            else if (v && typeof v.type === "string" && k !== "loc") visiter(v);
        });
    })(ast);
}

function verifierJs(fichier) {
    var lignes = fs.readFileSync(fichier, "utf8").split("\n");
    lignes = lignes.map(function (l, i) {
        var m = /^\s*\.import\s+"([^"]*)"/.exec(l);
        if (m && !relatif(m[1])) faute(fichier, i + 1, "import by absolute path: " + m[1]);
        return /^\s*\.(pragma|import)\b/.test(l) ? "" : l;
    });
    var ast;
    try {
        ast = acorn.parse(lignes.join("\n"), { ecmaVersion: 5, locations: true });
    } catch (e) {
        faute(fichier, e.loc ? e.loc.line : 0, "not ECMAScript 5: " + e.message);
        return;
    }
    if (estMoteur(fichier)) verifierAst(fichier, ast, 0);
}

function verifierQml(fichier) {
    var src = fs.readFileSync(fichier, "utf8");
    var code = sansTextes(src);
    src.split("\n").forEach(function (l, i) {
        var m = /^\s*import\s+([\w.]+)\s+(\d+(\.\d+)?)/.exec(l);
        if (m) {
            if (!(m[1] in VERSIONS)) faute(fichier, i + 1, "module the box lacks: " + m[1]);
            else if (parseFloat(m[2]) > VERSIONS[m[1]] + 1e-9) faute(fichier, i + 1, m[1] + " " + m[2] + " is newer than the box's " + VERSIONS[m[1]]);
        }
        var r = /^\s*import\s+"([^"]*)"/.exec(l);
        if (r && !relatif(r[1])) faute(fichier, i + 1, "import by absolute path: " + r[1]);
    });
    code.split("\n").forEach(function (l, i) {
        NOUVEAUTES.forEach(function (n) {
            if (n[0].test(l)) faute(fichier, i + 1, "newer than ECMAScript 5 (" + n[1] + ")");
        });
    });
    // Each function declared in the file must parse as ECMAScript 5 on its own.
    var re = /(^|[\s;{}])function\s+[\w$]+\s*\([^)]*\)\s*\{/g, m;
    while ((m = re.exec(code)) !== null) {
        var debut = m.index + m[1].length, i = re.lastIndex, profondeur = 1;
        while (i < code.length && profondeur > 0) {
            if (code[i] === "{") profondeur++;
            else if (code[i] === "}") profondeur--;
            i++;
        }
        var ligne = src.slice(0, debut).split("\n").length;
        try {
            acorn.parse(src.slice(debut, i), { ecmaVersion: 5 });
        } catch (e) {
            faute(fichier, ligne + (e.loc ? e.loc.line - 1 : 0), "not ECMAScript 5: " + e.message);
        }
    }
}

var dossiers = process.argv.slice(2);
var vus = 0;
dossiers.forEach(function (d) {
    fichiers(d, ".js", []).forEach(function (f) { vus++; verifierJs(f); });
    fichiers(d, ".qml", []).forEach(function (f) { vus++; verifierQml(f); });
});
fautes.forEach(function (f) { console.log(f); });
console.log(vus + " files checked, " + fautes.length + " faults");
process.exit(fautes.length ? 1 : 0);
