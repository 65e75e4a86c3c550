// Keeps the scene layer within the API of the set-top box's Qt 5.5: reads
// every QML document and JavaScript file, resolves each type, binding,
// handler, attached property and member access it can follow (ids, declared
// property types, signal parameters, the Qt object, JavaScript built-ins), and
// rejects whatever the table api-qt55.txt dates after what the box offers.
// A member it cannot follow is left alone: only what is known to be newer is
// refused.
// Usage: node api.js [--module <uri>=<folder>] [--attendus] <folder> ...
//   --module   a module of the box's own, read from a stand-in folder
//   --attendus each fault must be announced by a "refus: <text>" comment on
//              its line, and each announcement met (the fixtures)
"use strict";
var fs = require("fs");
var path = require("path");
var acorn;
try { acorn = require("acorn"); } catch (e) { acorn = require("/usr/share/nodejs/acorn"); }

// ---------------------------------------------------------------- the table

// Maps keyed by names from the sources: no inherited keys ("toString").
function table() {
    return Object.create(null);
}

var boite = table(), apporte = table(), classes = table(), typesQt = table(), js = table(), langage = table();
(function lireTable() {
    fs.readFileSync(path.join(__dirname, "api-qt55.txt"), "utf8").split("\n").forEach(function (l) {
        var c = l.split(/\s+/);
        if (c[0] === "boite") boite[c[1]] = c[2];
        else if (c[0] === "apporte") apporte[c[1]] = c.slice(2);
        else if (c[0] === "classe") {
            if (!classes[c[1]]) classes[c[1]] = { nom: c[1], membres: table() };
            classes[c[1]].proto = c[2] === "-" ? null : c[2];
            classes[c[1]].attache = c[3] === "-" ? null : c[3];
        } else if (c[0] === "type") {
            var r = c[3].split("/");
            (typesQt[r[0]] = typesQt[r[0]] || table())[c[2]] = { classe: c[1], depuis: c[3], singleton: c[4] === "singleton" };
        } else if (c[0] === "membre") {
            var k = classes[c[1]];
            if (!k) k = classes[c[1]] = { nom: c[1], membres: table(), proto: null, attache: null };
            k.membres[c[3]] = {
                sorte: c[2], nom: c[3], type: c[4], depuis: c[5],
                params: c.slice(6).filter(Boolean).map(function (p) { var q = p.split(":"); return { nom: q[0], type: q[1] }; })
            };
        } else if (c[0] === "js") js[c[1]] = c[2];
        else if (c[0] === "langage") langage[c[1]] = c[2];
    });
})();

function versionPlusRecente(a, b) {
    var x = a.split(".").map(Number), y = b.split(".").map(Number);
    return x[0] - y[0] || (x[1] || 0) - (y[1] || 0);
}

// Null when the box has it, else why not.
function tropRecent(depuis) {
    if (!depuis || depuis === "-") return null;
    if (depuis === "bouchon") return "the desktop stand-in's own, not the box's";
    var p = depuis.split("/");
    var module = p[0], version = p[1];
    if (module === "QML") return null;
    if (!(module in boite)) return module + " " + version + ", a module the box lacks";
    if (versionPlusRecente(version, boite[module]) > 0)
        return module === "Qt" ? "Qt " + version + " (the box has Qt " + boite.Qt + ")"
            : module + " " + version + " (the box has " + module + " " + boite[module] + ")";
    return null;
}

// ---------------------------------------------------------------- the faults

var fautes = [];
function faute(fichier, ligne, texte) {
    fautes.push({ fichier: fichier, ligne: ligne, texte: texte });
}

// ---------------------------------------------------------------- files

function fichiers(dossier, liste) {
    if (!fs.existsSync(dossier)) return liste;
    fs.readdirSync(dossier).sort().forEach(function (nom) {
        var p = path.join(dossier, nom);
        if (fs.statSync(p).isDirectory()) fichiers(p, liste);
        else if (/\.(qml|js)$/.test(nom)) liste.push(p);
    });
    return liste;
}

// Scene folders are laid over each other (sources, generated files, the
// stand-ins), as in the resource tree: a relative path is looked up in each.
var racines = [];
var modulesLocaux = table();
// The same folder in each scene folder, those that exist.
function memeDossier(dossier) {
    var l = fs.existsSync(dossier) ? [dossier] : [];
    racines.forEach(function (r) {
        if (dossier.indexOf(r + path.sep) !== 0 && dossier !== r) return;
        var relatif = dossier.slice(r.length);
        racines.forEach(function (autre) {
            var p = autre + relatif;
            if (autre !== r && fs.existsSync(p) && l.indexOf(p) < 0) l.push(p);
        });
    });
    return l;
}

function trouver(chemin) {
    var nom = path.basename(chemin);
    var l = memeDossier(path.dirname(chemin)).map(function (d) { return path.join(d, nom); }).filter(fs.existsSync);
    return l.length ? l[0] : null;
}

// The types a folder offers over HTTP: its qmldir alone (the box cannot list
// a folder). Also what the folder holds that qmldir leaves out.
var dossiersLus = table();
function typesDuDossier(dossier) {
    var cle = path.resolve(dossier);
    if (dossiersLus[cle]) return dossiersLus[cle];
    var d = { types: table(), absents: table() };
    dossiersLus[cle] = d;
    var qmldir = trouver(path.join(dossier, "qmldir"));
    if (qmldir) {
        fs.readFileSync(qmldir, "utf8").split("\n").forEach(function (l) {
            var m = /^\s*(singleton\s+)?([A-Z]\w*)\s+\d+\.\d+\s+(\S+\.qml)\s*$/.exec(l);
            if (m) d.types[m[2]] = { fichier: trouver(path.join(dossier, m[3])), singleton: !!m[1] };
        });
    }
    memeDossier(dossier).forEach(function (dd) {
        fs.readdirSync(dd).forEach(function (nom) {
            var m = /^([A-Z]\w*)\.qml$/.exec(nom);
            if (m && !d.types[m[1]]) d.absents[m[1]] = path.join(dd, nom);
        });
    });
    return d;
}

// ---------------------------------------------------------------- QML reader

function Lecteur(src, fichier) {
    this.src = src;
    this.i = 0;
    this.fichier = fichier;
}
Lecteur.prototype.ligne = function (pos) {
    if (!this.debuts) {
        this.debuts = [0];
        for (var k = 0; k < this.src.length; k++) if (this.src.charCodeAt(k) === 10) this.debuts.push(k + 1);
    }
    var bas = 0, haut = this.debuts.length - 1;
    while (bas < haut) {
        var milieu = (bas + haut + 1) >> 1;
        if (this.debuts[milieu] <= pos) bas = milieu; else haut = milieu - 1;
    }
    return bas + 1;
};
Lecteur.prototype.blancs = function () {
    var s = this.src;
    for (;;) {
        while (this.i < s.length && /\s/.test(s[this.i])) this.i++;
        if (s.startsWith("//", this.i)) { while (this.i < s.length && s[this.i] !== "\n") this.i++; }
        else if (s.startsWith("/*", this.i)) { var f = s.indexOf("*/", this.i + 2); this.i = f < 0 ? s.length : f + 2; }
        else return;
    }
};
Lecteur.prototype.regarder = function (re) {
    this.blancs();
    re.lastIndex = this.i;
    var m = re.exec(this.src);
    return m && m.index === this.i ? m : null;
};
Lecteur.prototype.prendre = function (re) {
    var m = this.regarder(re);
    if (m) this.i += m[0].length;
    return m;
};
Lecteur.prototype.attendre = function (re, quoi) {
    var m = this.prendre(re);
    if (!m) throw this.erreur("expected " + quoi);
    return m;
};
Lecteur.prototype.erreur = function (texte) {
    var e = new Error(texte);
    e.ligne = this.ligne(this.i);
    return e;
};
var NOM = /[A-Za-z_$][\w$]*/g;
var CHEMIN = /[A-Za-z_$][\w$]*(\s*\.\s*[A-Za-z_$][\w$]*)*/g;
var TYPE_OBJET = /([A-Za-z_$][\w$]*\.)*[A-Z][\w$]*\s*\{/g;

Lecteur.prototype.script = function () {
    this.blancs();
    var p = new acorn.Parser({ ecmaVersion: 5, allowReturnOutsideFunction: true, locations: true }, this.src, this.i);
    p.nextToken();
    var noeud = p.parseStatement(null);
    this.i = noeud.end;
    return noeud;
};
Lecteur.prototype.fonction = function () {
    this.blancs();
    var noeud = acorn.parseExpressionAt(this.src, this.i, { ecmaVersion: 5, locations: true });
    this.i = noeud.end;
    return noeud;
};

Lecteur.prototype.document = function () {
    var doc = { imports: [], pragmas: [], racine: null };
    for (;;) {
        var debut = this.i;
        if (this.prendre(/import\b/g)) {
            var imp = { ligne: this.ligne(debut) };
            var t = this.prendre(/"([^"]*)"/g);
            if (t) imp.chemin = t[1];
            else {
                imp.module = this.attendre(/[\w.]+/g, "a module")[0];
                var v = this.prendre(/\d+(\.\d+)?/g);
                imp.version = v ? v[0] : null;
            }
            var q = this.prendre(/as\b/g) ? this.attendre(NOM, "a qualifier")[0] : null;
            imp.qualifiant = q;
            this.prendre(/;/g);
            doc.imports.push(imp);
        } else if (this.prendre(/pragma\b/g)) {
            doc.pragmas.push(this.attendre(NOM, "a pragma")[0]);
            this.prendre(/;/g);
        } else break;
    }
    doc.racine = this.objet();
    return doc;
};

// One object: `Type { members }`.
Lecteur.prototype.objet = function () {
    var debut = this.i;
    var type = this.attendre(CHEMIN, "a type")[0].replace(/\s+/g, "");
    var o = { type: type, ligne: this.ligne(debut), membres: [], id: null };
    this.attendre(/\{/g, "{");
    this.corps(o);
    return o;
};

Lecteur.prototype.corps = function (o) {
    for (;;) {
        this.blancs();
        if (this.prendre(/\}/g)) return;
        if (this.prendre(/;/g)) continue;
        if (this.i >= this.src.length) throw this.erreur("unclosed object");
        this.membre(o);
    }
};

Lecteur.prototype.valeur = function () {
    this.blancs();
    if (this.regarder(TYPE_OBJET)) return { objet: this.objet() };
    if (this.regarder(/\[\s*([A-Za-z_$][\w$]*\.)*[A-Z][\w$]*\s*\{/g)) {
        this.attendre(/\[/g, "[");
        var liste = [];
        while (!this.prendre(/\]/g)) {
            if (this.prendre(/,/g)) continue;
            liste.push(this.objet());
        }
        return { liste: liste };
    }
    return { script: this.script() };
};

Lecteur.prototype.membre = function (o) {
    var debut = this.i, ligne = this.ligne(debut), m;
    if ((m = this.regarder(/(readonly\s+|default\s+|required\s+)*property\s+(list\s*<\s*[\w.]+\s*>|[\w.]+)\s+([\w$]+)/g))) {
        this.i += m[0].length;
        var p = { sorte: "propriete", nom: m[3], type: m[2].replace(/\s+/g, ""), ligne: ligne };
        if (/required/.test(m[0])) o.membres.push({ sorte: "langage", quoi: "required-property", ligne: ligne });
        if (this.prendre(/:/g)) p.valeur = this.valeur();
        o.membres.push(p);
        return;
    }
    if ((m = this.prendre(/signal\s+([\w$]+)/g))) {
        var s = { sorte: "signal", nom: m[1], params: [], ligne: ligne };
        if (this.prendre(/\(/g)) {
            while (!this.prendre(/\)/g)) {
                if (this.prendre(/,/g)) continue;
                var pm = this.attendre(/([\w.<>]+)\s+([\w$]+)/g, "a parameter");
                s.params.push({ type: pm[1], nom: pm[2] });
            }
        }
        o.membres.push(s);
        return;
    }
    if (this.regarder(/function\b/g)) {
        var f = this.fonction();
        o.membres.push({ sorte: "fonction", nom: f.id ? f.id.name : "", noeud: f, ligne: ligne });
        return;
    }
    if ((m = this.prendre(/enum\s+[\w$]+\s*\{[^}]*\}/g))) {
        o.membres.push({ sorte: "langage", quoi: "enum-declaration", ligne: ligne });
        return;
    }
    if ((m = this.prendre(/component\s+([\w$]+)\s*:/g))) {
        o.membres.push({ sorte: "langage", quoi: "inline-component", ligne: ligne });
        o.membres.push({ sorte: "enfant", objet: this.objet(), ligne: ligne });
        return;
    }
    if (this.regarder(TYPE_OBJET)) {
        o.membres.push({ sorte: "enfant", objet: this.objet(), ligne: ligne });
        return;
    }
    var chemin = this.attendre(CHEMIN, "a member")[0].replace(/\s+/g, "").split(".");
    if (this.prendre(/on\b/g)) {
        var cible = this.attendre(CHEMIN, "a property")[0].replace(/\s+/g, "").split(".");
        this.blancs();
        var b = { type: chemin.join("."), ligne: ligne, membres: [], id: null };
        this.attendre(/\{/g, "{");
        this.corps(b);
        o.membres.push({ sorte: "source", chemin: cible, objet: b, ligne: ligne });
        return;
    }
    if (this.prendre(/\{/g)) {
        var g = { type: null, ligne: ligne, membres: [], id: null };
        this.corps(g);
        o.membres.push({ sorte: "groupe", chemin: chemin, objet: g, ligne: ligne });
        return;
    }
    this.attendre(/:/g, "':'");
    if (chemin.length === 1 && chemin[0] === "id") {
        o.id = this.attendre(NOM, "an id")[0];
        this.prendre(/;/g);
        return;
    }
    o.membres.push({ sorte: "liaison", chemin: chemin, valeur: this.valeur(), ligne: ligne });
};

// ---------------------------------------------------------------- types

// A type is { qt: class name } for Qt's, { doc: file } for the scene's own,
// { objet, document, base } for an object with its own declarations.
var documents = table();
function lireDocument(fichier) {
    if (documents[fichier] !== undefined) return documents[fichier];
    documents[fichier] = null;
    var src = fs.readFileSync(fichier, "utf8");
    var doc;
    try {
        doc = new Lecteur(src, fichier).document();
    } catch (e) {
        var ligne = e.ligne || (e.loc ? e.loc.line : 0);
        faute(fichier, ligne, "not readable as QML of the box: " + e.message.replace(/ \(\d+:\d+\)$/, ""));
        return null;
    }
    doc.fichier = fichier;
    doc.dossier = path.dirname(fichier);
    documents[fichier] = doc;
    return doc;
}

// What a document's names refer to: its imports, the last one first (it
// shadows the others), then its own folder.
function portee(doc) {
    if (doc.portee) return doc.portee;
    var p = { sources: [], scripts: table(), qualifiants: table() };
    doc.portee = p;
    doc.imports.forEach(function (imp) {
        if (imp.qualifiant) p.qualifiants[imp.qualifiant] = true;
        if (imp.chemin === undefined) {
            [imp.module].concat(apporte[imp.module] || []).reverse().forEach(function (m) {
                p.sources.unshift({ module: m, qualifiant: imp.qualifiant });
            });
        } else if (!/^[a-z]+:/i.test(imp.chemin)) {
            var cible = path.join(doc.dossier, imp.chemin);
            if (/\.js$/.test(cible)) { if (imp.qualifiant) p.scripts[imp.qualifiant] = cible; }
            else p.sources.unshift({ dossier: cible, qualifiant: imp.qualifiant });
        }
    });
    p.sources.push({ dossier: doc.dossier, qualifiant: null });
    return p;
}

// The type a name (`Item`, `Q.Item`) stands for in a document; with a line,
// a fault when the box would not find it or not have it.
function resoudreType(doc, nom, ligne, racine) {
    var p = portee(doc), parts = nom.split("."), q = null;
    if (parts.length > 1) { q = parts.slice(0, -1).join("."); nom = parts[parts.length - 1]; }
    var i, s, t;
    for (i = 0; i < p.sources.length; i++) {
        s = p.sources[i];
        if (s.qualifiant !== q) continue;
        if (s.dossier || modulesLocaux[s.module]) {
            t = typesDuDossier(s.dossier || modulesLocaux[s.module]).types[nom];
            // A document's root never stands for itself: `Settings {}` in
            // Settings.qml is the imported type.
            if (t && t.fichier && !(racine && t.fichier === doc.fichier)) return { doc: t.fichier, singleton: t.singleton };
            continue;
        }
        var e = typesQt[s.module] && typesQt[s.module][nom];
        if (e) {
            var pourquoi = tropRecent(e.depuis);
            if (ligne !== undefined && pourquoi) faute(doc.fichier, ligne, "type " + nom + " is " + pourquoi);
            return { qt: e.classe, singleton: e.singleton };
        }
    }
    for (i = 0; i < p.sources.length; i++) {
        s = p.sources[i];
        var absent = s.dossier && s.qualifiant === q && typesDuDossier(s.dossier).absents[nom];
        if (absent && !(racine && absent === doc.fichier)) {
            if (ligne !== undefined) faute(doc.fichier, ligne, "type " + nom + " is not listed in the qmldir of " + path.basename(s.dossier) + "/ (the box cannot list folders)");
            return { doc: absent };
        }
    }
    return null;
}

// A type named in a declaration or in Qt's description (`Item`, `QQuickItem`,
// `QQuickItem*`).
function typeNomme(doc, nom) {
    if (!nom || nom === "-") return null;
    if (classes[nom]) return { qt: nom };
    if (/^[A-Z]/.test(nom) && doc) return resoudreType(doc, nom);
    return null;
}

// A member of a type: { membre, type of its value, depuis } or null.
function membre(type, nom) {
    var vus = 0;
    while (type && vus++ < 50) {
        if (type.qt) {
            for (var c = type.qt; c; c = classes[c] && classes[c].proto) {
                var k = classes[c];
                if (!k) break;
                var m = k.membres[nom];
                if (m) return { sorte: m.sorte, depuis: m.depuis, classe: c, type: typeNomme(null, m.type), params: m.params };
            }
            return null;
        }
        if (type.objet) {
            var o = type.objet, trouve = null;
            o.membres.forEach(function (mb) {
                if (trouve || mb.nom !== nom) return;
                if (mb.sorte === "propriete") {
                    var t = mb.valeur && mb.valeur.objet ? { objet: mb.valeur.objet, doc: type.doc } : typeNomme(type.document, mb.type);
                    trouve = { sorte: "propriete", depuis: "-", type: t };
                } else if (mb.sorte === "signal") {
                    trouve = { sorte: "signal", depuis: "-", params: mb.params.map(function (x) { return { nom: x.nom, type: x.type }; }) };
                } else if (mb.sorte === "fonction") {
                    // A stand-in's own functions are not the box's.
                    var bouchon = type.document && Object.keys(modulesLocaux).some(function (m) {
                        return type.document.dossier === modulesLocaux[m];
                    });
                    trouve = { sorte: "methode", depuis: bouchon ? "bouchon" : "-" };
                }
            });
            if (trouve) return trouve;
            type = type.base;
            continue;
        }
        if (type.doc) { type = typeDuDocument(type.doc); continue; }
        return null;
    }
    return null;
}

// The type of a document's root: its own declarations over its base.
function typeDuDocument(fichier) {
    var doc = lireDocument(fichier);
    if (!doc) return null;
    if (!doc.type) doc.type = { objet: doc.racine, document: doc, base: typeObjet(doc, doc.racine) };
    return doc.type;
}

// The type an object of the document is made of (its declared type, before
// its own declarations).
function typeObjet(doc, o) {
    if (o.resolu === undefined) {
        o.resolu = null;
        o.resolu = o.type ? resoudreType(doc, o.type, undefined, o === doc.racine) : null;
    }
    return o.resolu;
}

// The object with its own declarations over its type.
function typeAvecDeclarations(doc, o) {
    return { objet: o, document: doc, base: typeObjet(doc, o) };
}

function estClasse(type, nom) {
    for (var c = type && type.qt; c; c = classes[c] && classes[c].proto) if (c === nom) return true;
    if (type && type.base) return estClasse(type.base, nom);
    if (type && type.doc) return estClasse(typeDuDocument(type.doc), nom);
    return false;
}

// ---------------------------------------------------------------- checks

function signalDuGestionnaire(nom) {
    var m = /^on([A-Z])(.*)$/.exec(nom);
    return m ? m[1].toLowerCase() + m[2] : null;
}

// Checks `name` on a type; returns the member found.
function verifierMembre(fichier, ligne, type, nom, quoi) {
    var m = membre(type, nom);
    if (m) {
        var pourquoi = tropRecent(m.depuis);
        if (pourquoi) faute(fichier, ligne, quoi + " is " + pourquoi);
    }
    return m;
}

// A handler name: the signal itself, or the change of a property.
function verifierGestionnaire(fichier, ligne, type, nom, quoi) {
    var s = signalDuGestionnaire(nom);
    var m = verifierMembre(fichier, ligne, type, s, quoi);
    if (!m && /Changed$/.test(s)) m = verifierMembre(fichier, ligne, type, s.slice(0, -7), quoi);
    return m && m.sorte === "signal" ? m.params || [] : [];
}

// Reads a whole document: every object, binding and script.
function verifierDocument(fichier) {
    var doc = lireDocument(fichier);
    if (!doc) return;
    var ids = table();
    (function recenser(o) {
        if (o.id) ids[o.id] = o;
        o.membres.forEach(function (m) {
            if (m.objet) recenser(m.objet);
            if (m.valeur && m.valeur.objet) recenser(m.valeur.objet);
            if (m.valeur && m.valeur.liste) m.valeur.liste.forEach(recenser);
        });
    })(doc.racine);
    var racine = typeAvecDeclarations(doc, doc.racine);

    // `groupeDe`: the type of a property group (`anchors { }`), whose
    // bindings still run in the scope of the object `dans`.
    function objet(o, groupeDe, dans) {
        var type = groupeDe || (o.type ? typeAvecDeclarations(doc, o) : null);
        var scope = groupeDe ? dans : type;
        if (o.type && !groupeDe) resoudreType(doc, o.type, o.ligne, o === doc.racine);
        var connections = estClasse(type, "QQmlConnections");
        o.membres.forEach(function (m) {
            switch (m.sorte) {
            case "langage":
                faute(fichier, m.ligne, m.quoi + " is " + (tropRecent(langage[m.quoi]) || langage[m.quoi]));
                break;
            case "propriete":
                if (m.valeur) valeur(m.valeur, scope, []);
                break;
            case "fonction":
                if (connections && /^on[A-Z]/.test(m.nom))
                    faute(fichier, m.ligne, "function-handler-in-Connections is " + tropRecent(langage["function-handler-in-Connections"]));
                script(m.noeud, scope, []);
                break;
            case "enfant":
                objet(m.objet);
                break;
            case "source":
                if (type) verifierMembre(fichier, m.ligne, type, m.chemin[0], m.chemin[0]);
                objet(m.objet);
                break;
            case "groupe":
                var g = cheminDeLiaison(m.chemin, type, m.ligne);
                objet(m.objet, g && g.type ? g.type : {}, scope);
                break;
            case "liaison":
                var cible = cheminDeLiaison(m.chemin, type, m.ligne);
                var params = [];
                if (cible && cible.params) params = cible.params;
                if (connections && /^on[A-Z]/.test(m.chemin[0])) params = [];
                valeur(m.valeur, scope, params);
                break;
            }
        });
    }

    // `a.b.onC`: each step a member of the one before; an upper-case first
    // step is an attached type. Returns the last member, with the parameters
    // of the signal a handler is for.
    function cheminDeLiaison(chemin, type, ligne) {
        var t = type, dernier = null;
        for (var k = 0; k < chemin.length; k++) {
            var nom = chemin[k];
            if (k === 0 && /^[A-Z]/.test(nom)) {
                var attache = resoudreType(doc, nom, ligne);
                if (attache && attache.qt && classes[attache.qt] && classes[attache.qt].attache) t = { qt: classes[attache.qt].attache };
                else t = null;
                continue;
            }
            if (!t) return null;
            if (k === chemin.length - 1 && /^on[A-Z]/.test(nom) && !membre(t, nom)) {
                return { params: verifierGestionnaire(fichier, ligne, t, nom, chemin.join(".")) };
            }
            dernier = verifierMembre(fichier, ligne, t, nom, chemin.slice(0, k + 1).join("."));
            if (!dernier) return null;
            t = dernier.type;
        }
        return dernier;
    }

    function valeur(v, type, params) {
        if (v.objet) objet(v.objet);
        else if (v.liste) v.liste.forEach(function (x) { objet(x); });
        else if (v.script) script(v.script, type, params);
    }

    function script(noeud, type, params) {
        var locaux = {};
        params.forEach(function (p) { locaux[p.nom] = typeNomme(doc, p.type.replace(/\*$/, "")) || false; });
        verifierScript(fichier, noeud, [locaux], function (nom) {
            if (ids[nom]) return typeAvecDeclarations(doc, ids[nom]);
            if (type && membre(type, nom)) return membre(type, nom).type || false;
            if (membre(racine, nom)) return membre(racine, nom).type || false;
            var p = portee(doc);
            if (p.scripts[nom] || p.qualifiants[nom]) return false;
            var t = /^[A-Z]/.test(nom) ? resoudreType(doc, nom) : null;
            if (t) return t.singleton ? (t.doc ? typeDuDocument(t.doc) : t) : { nomDeType: t };
            return undefined;
        });
    }

    objet(doc.racine);
}

// Methods of JavaScript's built-in prototypes, by name, that the box's engine
// lacks: refused when called on a value whose type is not followed.
var NOUVELLES_METHODES = table();
Object.keys(js).forEach(function (n) {
    var m = /^\w+\.prototype\.(\w+)$/.exec(n);
    if (m && tropRecent(js[n])) NOUVELLES_METHODES[m[1]] = n;
});
// Walks a script with its scopes; `exterieur(name)` gives what a free name is
// in the document (a type, false for something known but not followed,
// undefined for nothing known).
function verifierScript(fichier, racineAst, scopes, exterieur) {
    function declares(fn) {
        var noms = {};
        (fn.params || []).forEach(function (p) { noms[p.name] = false; });
        if (fn.type === "FunctionExpression" && fn.id) noms[fn.id.name] = false;
        (function parcourir(n) {
            if (!n || typeof n.type !== "string") return;
            if (n.type === "VariableDeclarator") noms[n.id.name] = false;
            if (n.type === "FunctionDeclaration") { noms[n.id.name] = false; return; }
            if (n.type === "FunctionExpression") return;
            Object.keys(n).forEach(function (k) {
                var v = n[k];
                if (k === "loc") return;
                if (Array.isArray(v)) v.forEach(parcourir);
                else if (v && typeof v.type === "string") parcourir(v);
            });
        })(fn.body);
        return noms;
    }

    function chercher(nom, pile) {
        for (var i = pile.length - 1; i >= 0; i--) if (Object.prototype.hasOwnProperty.call(pile[i], nom)) return { local: pile[i][nom] };
        return null;
    }

    // What an expression is: { qt|objet|doc } a QML type, { js: "Math" } a
    // built-in, { proto: "Array" } a built-in prototype, { qtObjet } the Qt
    // object, { nomDeType } a type used by name, or null.
    function quoi(n, pile) {
        if (n.type === "Identifier") {
            var l = chercher(n.name, pile);
            if (l) return l.local || null;
            var e = exterieur(n.name);
            if (e !== undefined) return e || null;
            if (n.name === "Qt") return { qt: "Qt" };
            if (n.name in js) {
                var pourquoi = tropRecent(js[n.name]);
                if (pourquoi) faute(fichier, n.loc.start.line, n.name + " is " + pourquoi);
                return { js: n.name };
            }
            return null;
        }
        if (n.type === "MemberExpression" && !n.computed) {
            var o = quoi(n.object, pile), nom = n.property.name, ligne = n.loc.start.line;
            if (!o) return null;
            if (o.js) {
                if (nom === "prototype") return { proto: o.js };
                var cle = o.js + "." + nom;
                if (cle in js) {
                    var p1 = tropRecent(js[cle]);
                    if (p1) faute(fichier, ligne, cle + " is " + p1);
                } else if (["Object", "Array", "String", "Number", "Math", "JSON", "Date", "ArrayBuffer"].indexOf(o.js) >= 0 &&
                           ["length", "name", "call", "apply", "bind", "toString"].indexOf(nom) < 0) {
                    faute(fichier, ligne, cle + " is not in the box's JavaScript");
                }
                return null;
            }
            if (o.proto) {
                var cp = o.proto + ".prototype." + nom;
                if (cp in js && tropRecent(js[cp])) faute(fichier, ligne, cp + " is " + tropRecent(js[cp]));
                return null;
            }
            if (o.nomDeType) {
                var t = o.nomDeType;
                if (t.qt && classes[t.qt] && classes[t.qt].attache && membre({ qt: classes[t.qt].attache }, nom))
                    return typeDe(verifierMembre(fichier, ligne, { qt: classes[t.qt].attache }, nom, n.object.name + "." + nom));
                return typeDe(verifierMembre(fichier, ligne, t.doc ? typeDuDocument(t.doc) : t, nom, texte(n)));
            }
            return typeDe(verifierMembre(fichier, ligne, o, nom, texte(n)));
        }
        return null;
    }

    function typeDe(m) {
        return m && m.sorte === "propriete" ? m.type : null;
    }

    function texte(n) {
        if (n.type === "Identifier") return n.name;
        if (n.type === "MemberExpression" && !n.computed) return texte(n.object) + "." + n.property.name;
        if (n.type === "ThisExpression") return "this";
        return "(...)";
    }

    function visiter(n, pile) {
        if (!n || typeof n.type !== "string") return;
        if (n.type === "FunctionExpression" || n.type === "FunctionDeclaration") {
            pile = pile.concat([declares(n)]);
            visiter(n.body, pile);
            return;
        }
        if (n.type === "CatchClause") {
            var c = {};
            c[n.param.name] = false;
            visiter(n.body, pile.concat([c]));
            return;
        }
        if (n.type === "MemberExpression" && !n.computed) {
            quoi(n, pile);
            if (n.object.type !== "Identifier" && n.object.type !== "MemberExpression") visiter(n.object, pile);
            else if (n.object.type === "MemberExpression") visiterSousMembres(n.object, pile);
            return;
        }
        if (n.type === "CallExpression" && n.callee.type === "MemberExpression" && !n.callee.computed) {
            var nom = n.callee.property.name;
            if (NOUVELLES_METHODES[nom] && quoi(n.callee.object, pile) === null &&
                !estConnu(n.callee.object, pile)) {
                faute(fichier, n.loc.start.line, "." + nom + "() (" + "like " + NOUVELLES_METHODES[nom] + ") is " + tropRecent(js[NOUVELLES_METHODES[nom]]));
            }
        }
        if (n.type === "Identifier") { quoi(n, pile); return; }
        Object.keys(n).forEach(function (k) {
            if (k === "loc" || (k === "property" && n.type === "MemberExpression" && !n.computed) ||
                (k === "key" && n.type === "Property")) return;
            var v = n[k];
            if (Array.isArray(v)) v.forEach(function (x) { visiter(x, pile); });
            else if (v && typeof v.type === "string") visiter(v, pile);
        });
    }

    // The inner parts of a.b.c were already followed by quoi(); only the
    // computed parts and calls inside still need a visit.
    function visiterSousMembres(n, pile) {
        while (n.type === "MemberExpression" && !n.computed) n = n.object;
        if (n.type !== "Identifier") visiter(n, pile);
    }

    // A value whose type is followed, though not a QML one: a member
    // reached on a QML object or a built-in is not an array or a string.
    function estConnu(n, pile) {
        if (n.type !== "MemberExpression" || n.computed) return false;
        var o = quoi(n.object, pile);
        return !!(o && (o.qt || o.objet || o.doc) && membre(o, n.property.name) && membre(o, n.property.name).sorte === "methode");
    }

    var pile = scopes.slice();
    if (racineAst.type === "Program") pile.push(declares({ body: racineAst }));
    visiter(racineAst, pile);
}

function verifierJs(fichier) {
    var imports = {};
    var src = fs.readFileSync(fichier, "utf8").split("\n").map(function (l) {
        var m = /^\s*\.import\s+(?:"[^"]*"|[\w.]+\s+[\d.]+)\s+as\s+([\w$]+)/.exec(l);
        if (m) imports[m[1]] = false;
        return /^\s*\.(pragma|import)\b/.test(l) ? "" : l;
    }).join("\n");
    var ast;
    try {
        ast = acorn.parse(src, { ecmaVersion: 5, locations: true });
    } catch (e) {
        faute(fichier, e.loc ? e.loc.line : 0, "not readable as the box's JavaScript: " + e.message.replace(/ \(\d+:\d+\)$/, ""));
        return;
    }
    verifierScript(fichier, ast, [imports], function () { return undefined; });
}

// ---------------------------------------------------------------- main

var args = process.argv.slice(2), attendus = false, dossiers = [];
for (var a = 0; a < args.length; a++) {
    if (args[a] === "--attendus") attendus = true;
    else if (args[a] === "--module") {
        var mm = args[++a].split("=");
        modulesLocaux[mm[0]] = path.resolve(mm[1]);
    } else dossiers.push(path.resolve(args[a]));
}
racines = dossiers;
var vus = 0;
dossiers.forEach(function (d) {
    fichiers(d, []).forEach(function (f) {
        vus++;
        if (/\.qml$/.test(f)) verifierDocument(f); else verifierJs(f);
    });
});

var echec = false;
if (attendus) {
    // Each announced refusal met on its line, and nothing else refused.
    var annonces = [];
    dossiers.forEach(function (d) {
        fichiers(d, []).forEach(function (f) {
            fs.readFileSync(f, "utf8").split("\n").forEach(function (l, i) {
                var m = /refus: (.*?)\s*(\*\/)?\s*$/.exec(l);
                if (m) annonces.push({ fichier: f, ligne: i + 1, texte: m[1], vue: false });
            });
        });
    });
    fautes.forEach(function (f) {
        var a = annonces.filter(function (x) { return x.fichier === f.fichier && x.ligne === f.ligne && f.texte.indexOf(x.texte) >= 0; })[0];
        if (a) a.vue = true;
        else { echec = true; console.log(f.fichier + ":" + f.ligne + ": refused without announcement: " + f.texte); }
    });
    annonces.forEach(function (x) {
        if (!x.vue) { echec = true; console.log(x.fichier + ":" + x.ligne + ": not refused: " + x.texte); }
    });
    console.log(vus + " files checked, " + fautes.length + " faults, " + annonces.length + " announced");
} else {
    fautes.forEach(function (f) { console.log(f.fichier + ":" + f.ligne + ": " + f.texte); });
    console.log(vus + " files checked, " + fautes.length + " faults");
    echec = fautes.length > 0;
}
process.exit(echec ? 1 : 0);
