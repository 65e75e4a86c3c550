.pragma library
.import "partie.js" as Partie

// A game kept as its replay: the options it was created with, the input of
// every step (held bits and pointer target in units, as the step used them),
// each continue taken, and the session's fingerprint every 300 steps. The
// engine is deterministic, so feeding the inputs back plays the same game;
// the fingerprints tell the first step at which a replay stops matching
// (another engine's behaviour, a damaged file).
//
// A replay is one JSON text, its fields in this order:
//   format 1, jeu "fanalis", version (the program's), the session options
//   as `creer` takes them (mode, niveau, difficulte, vies, graine, and aides
//   in training), tirAuto (fire held for the player: already in the bits),
//   jour (the daily challenge's day); entrees (the runs below), continues
//   (the steps after which a continue was taken), empreintes (after steps
//   300, 600, ...) and fin { pas, score, niveau, issue "fin" | "gagne" |
//   "quitte", empreinte }.
//
// `entrees` is a text of runs of steps with the same bits. A run is its
// head, bits + 128 x its target kind, then its steps - 1, then:
//   kind 0, no target, or 1, the previous run's last target held: nothing;
//   kind 2, a new target held: its move from the previous target;
//   kind 3, a target moving on every step (a dragged mouse, a finger): for
//   each step, how its move from the step before differs from the move
//   before that (0, 0 before the run's first), so that a steady drag costs
//   little.
// Targets start from 0, 0; a move is its x then its y. Signed numbers are
// zigzagged (0, -1, 1, -2 ... as 0, 1, 2, 3 ...). Each number is written 5
// bits a character, lowest first, in CHIFFRES; a character from the upper
// half says more follow. A run of held keys takes two to four characters.

var FORMAT = 1;
var JEU = "fanalis";
// A replay longer than this text is neither kept nor read.
var TAILLE_MAX = 262144;
var PERIODE = 300;
// Four hours of steps: more than any game lasts.
var PAS_MAX = 864000;
var CHIFFRES = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
var MODES = ["arcade", "entrainement", "defi", "caravane", "lune"];
var ISSUES = ["fin", "gagne", "quitte"];
// The replays the save keeps: the last game played, and the first entry of
// each mode's table (training has no table: its best game).
var PLACES = ["derniere", "arcade", "entrainement", "defi", "caravane", "lune"];
// Target kinds of a run.
var SANS_CIBLE = 0, MEME_CIBLE = 1, CIBLE = 2, CIBLE_MOBILE = 3;

// The session options a replay carries, as `creer` takes them.
var OPTIONS = [
    ["mode", function (v) { return MODES.indexOf(v) >= 0; }],
    ["niveau", function (v) { return entier(v, 1, 6); }],
    ["difficulte", function (v) { return entier(v, 0, 2); }],
    ["vies", function (v) { return entier(v, 2, 5); }],
    ["graine", function (v) { return entier(v, 0, 4294967295); }],
    // Training's practice aids, read by the session itself.
    ["aides", function (v) { return v === undefined || v === null || (typeof v === "object" && !Array.isArray(v)); }]
];

var VALEURS = (function () {
    var t = {};
    for (var i = 0; i < CHIFFRES.length; i++)
        t[CHIFFRES.charAt(i)] = i;
    return t;
})();

function entier(v, min, max) {
    return typeof v === "number" && Math.floor(v) === v && v >= min && v <= max;
}

function zeros(n) {
    var l = new Array(n);
    for (var i = 0; i < n; i++)
        l[i] = 0;
    return l;
}

// --- Recording

// What a game records from its start: `o` are the options given to `creer`
// (`jour` too for the daily challenge), `tirAuto` whether fire was held for
// the player. The buffers are made now, so that steady play allocates nothing.
function enregistrer(o, version, tirAuto) {
    var e = { format: FORMAT, jeu: JEU, version: String(version) };
    for (var i = 0; i < OPTIONS.length; i++)
        e[OPTIONS[i][0]] = o[OPTIONS[i][0]];
    e.tirAuto = !!tirAuto;
    if (o.mode === "defi")
        e.jour = String(o.jour);
    return {
        entete: e,
        // Closed runs, six numbers each: bits, target kind, the target held
        // (x, y), steps, and where a moving target's points begin.
        runs: zeros(6 * 1024),
        n: 0,
        // The targets of the moving runs, x and y for each of their steps.
        points: zeros(2 * 4096),
        np: 0,
        // The run in progress; x, y its last target.
        touches: -1, sorte: SANS_CIBLE, x: 0, y: 0, compte: 0, debut: 0,
        empreintes: zeros(64),
        ne: 0,
        continues: [],
        pas: 0
    };
}

// Sets l[i], doubling the buffer when it is full (i is at most its length).
function poser(l, i, v) {
    if (i >= l.length) {
        for (var k = l.length, n = 2 * k; k < n; k++)
            l.push(0);
    }
    l[i] = v;
}

function fermer(r) {
    if (r.compte === 0)
        return;
    var k = 6 * r.n;
    poser(r.runs, k + 5, r.debut);
    r.runs[k] = r.touches;
    r.runs[k + 1] = r.sorte;
    r.runs[k + 2] = r.x;
    r.runs[k + 3] = r.y;
    r.runs[k + 4] = r.compte;
    r.n += 1;
}

function ouvrir(r, touches, sorte, x, y) {
    fermer(r);
    r.touches = touches;
    r.sorte = sorte;
    r.x = x;
    r.y = y;
    r.compte = 1;
}

function point(r, x, y) {
    poser(r.points, r.np + 1, y);
    r.points[r.np] = x;
    r.np += 2;
    r.x = x;
    r.y = y;
}

// The step just made by `p` with `entree`; the list the step returned is
// not kept.
function noter(r, p, entree) {
    var c = entree.cible, touches = entree.touches | 0;
    if (!c) {
        if (touches === r.touches && r.sorte === SANS_CIBLE)
            r.compte += 1;
        else
            ouvrir(r, touches, SANS_CIBLE, 0, 0);
    } else {
        var x = Partie.unites(c.x), y = Partie.unites(c.y);
        if (touches !== r.touches || r.sorte === SANS_CIBLE) {
            ouvrir(r, touches, CIBLE, x, y);
        } else if (x === r.x && y === r.y) {
            if (r.sorte === CIBLE)
                r.compte += 1;
            else
                ouvrir(r, touches, CIBLE, x, y);
        } else if (r.sorte === CIBLE_MOBILE || r.compte === 1) {
            // A target held one step that moves on is the start of a drag.
            if (r.sorte === CIBLE) {
                r.sorte = CIBLE_MOBILE;
                r.debut = r.np;
                point(r, r.x, r.y);
            }
            point(r, x, y);
            r.compte += 1;
        } else {
            ouvrir(r, touches, CIBLE, x, y);
        }
    }
    r.pas += 1;
    if (r.pas % PERIODE === 0)
        poser(r.empreintes, r.ne++, Partie.empreinte(p));
}

// A continue taken after the steps recorded so far.
function noterContinue(r) {
    r.continues.push(r.pas);
}

function chiffrer(sortie, n) {
    while (n >= 32) {
        sortie.push(CHIFFRES.charAt(32 + n % 32));
        n = Math.floor(n / 32);
    }
    sortie.push(CHIFFRES.charAt(n));
}

function zigzag(d) {
    return d >= 0 ? 2 * d : -2 * d - 1;
}

function coder(r) {
    var s = [], runs = r.runs, pts = r.points, px = 0, py = 0;
    for (var i = 0; i < r.n; i++) {
        var k = 6 * i, sorte = runs[k + 1], compte = runs[k + 4];
        if (sorte === CIBLE && runs[k + 2] === px && runs[k + 3] === py)
            sorte = MEME_CIBLE;
        chiffrer(s, runs[k] + 128 * sorte);
        chiffrer(s, compte - 1);
        if (sorte === CIBLE) {
            chiffrer(s, zigzag(runs[k + 2] - px));
            chiffrer(s, zigzag(runs[k + 3] - py));
            px = runs[k + 2];
            py = runs[k + 3];
        } else if (sorte === CIBLE_MOBILE) {
            var vx = 0, vy = 0;
            for (var j = runs[k + 5]; j < runs[k + 5] + 2 * compte; j += 2) {
                var mx = pts[j] - px, my = pts[j + 1] - py;
                chiffrer(s, zigzag(mx - vx));
                chiffrer(s, zigzag(my - vy));
                vx = mx;
                vy = my;
                px = pts[j];
                py = pts[j + 1];
            }
        }
    }
    return s.join("");
}

// The replay of the game `p` recorded by `r`, ended as `issue`.
function terminer(r, p, issue) {
    fermer(r);
    r.compte = 0;
    var d = {};
    for (var c in r.entete)
        d[c] = r.entete[c];
    d.entrees = coder(r);
    d.continues = r.continues.slice();
    d.empreintes = r.empreintes.slice(0, r.ne);
    d.fin = { pas: r.pas, score: p.score, niveau: p.niveau, issue: issue, empreinte: Partie.empreinte(p) };
    return d;
}

function texte(d) {
    return JSON.stringify(d);
}

// --- Reading

// The runs of `entrees` as five numbers each, bits, target or not, x, y and
// steps (a moving target's run gives one run a step), or the reason they are
// unusable. `attendus` is the number of steps they must give.
function decoder(s, attendus) {
    var runs = [], i = 0, pas = 0, px = 0, py = 0;
    // A number, -1 where the text ends first, -2 for a foreign character or
    // too large a number.
    function nombre() {
        var v = 0, f = 1;
        for (var k = 0; k < 7; k++) {
            if (i >= s.length)
                return -1;
            var c = VALEURS[s.charAt(i++)];
            if (c === undefined)
                return -2;
            v += (c % 32) * f;
            if (c < 32)
                return v > 2147483647 ? -2 : v;
            f *= 32;
        }
        return -2;
    }
    function signe(z) {
        return z % 2 === 0 ? z / 2 : -(z + 1) / 2;
    }
    // The two numbers of a move, or the reason they are missing.
    var dx = 0, dy = 0;
    function deplacement() {
        var zx = nombre(), zy = nombre();
        if (zx === -2 || zy === -2)
            return "damaged inputs";
        if (zx < 0 || zy < 0)
            return "truncated inputs";
        dx = signe(zx);
        dy = signe(zy);
        return "";
    }
    while (i < s.length) {
        var tete = nombre(), compte = tete < 0 ? -1 : nombre() + 1, sorte = Math.floor(tete / 128);
        if (tete === -2 || compte === -1 || sorte > CIBLE_MOBILE)
            return "damaged inputs";
        if (tete < 0 || compte <= 0)
            return "truncated inputs";
        pas += compte;
        if (pas > attendus)
            return "damaged inputs";
        var bits = tete % 128, faute = "";
        if (sorte === CIBLE_MOBILE) {
            var vx = 0, vy = 0;
            for (var j = 0; j < compte; j++) {
                if ((faute = deplacement()) !== "")
                    return faute;
                vx += dx;
                vy += dy;
                px += vx;
                py += vy;
                runs.push(bits, 1, px, py, 1);
            }
            continue;
        }
        if (sorte === CIBLE) {
            if ((faute = deplacement()) !== "")
                return faute;
            px += dx;
            py += dy;
        }
        runs.push(bits, sorte === SANS_CIBLE ? 0 : 1, px, py, compte);
    }
    return pas < attendus ? "truncated inputs" : runs;
}

function invalide(raison) {
    return { erreur: raison, d: null };
}

// A replay text checked field by field: { erreur: "" and d: the replay }, or
// { erreur: the reason it is refused }.
function lire(t) {
    if (typeof t !== "string" || t.length === 0)
        return invalide("empty file");
    if (t.length > TAILLE_MAX)
        return invalide("longer than 256 KB");
    var d;
    try {
        d = JSON.parse(t);
    } catch (e) {
        // A replay cut short still opens its record but no longer closes it.
        return invalide(/^\s*\{/.test(t) && !/\}\s*$/.test(t) ? "truncated" : "not a JSON text");
    }
    if (d === null || typeof d !== "object" || Array.isArray(d) || d.jeu !== JEU)
        return invalide("not a Fanalis replay");
    if (d.format !== FORMAT)
        return invalide("unsupported format " + (entier(d.format, 0, 1e9) ? d.format : "?"));
    if (typeof d.version !== "string" || d.version.length > 40)
        return invalide("bad version");
    for (var i = 0; i < OPTIONS.length; i++) {
        if (!OPTIONS[i][1](d[OPTIONS[i][0]]))
            return invalide("bad " + OPTIONS[i][0]);
    }
    if (typeof d.tirAuto !== "boolean")
        return invalide("bad tirAuto");
    if (d.mode === "defi" && !(typeof d.jour === "string" && /^[0-9]{8}$/.test(d.jour)))
        return invalide("bad jour");
    var f = d.fin;
    if (f === null || typeof f !== "object")
        return invalide("truncated");
    if (!entier(f.pas, 0, PAS_MAX))
        return invalide(entier(f.pas, 0, 1e15) ? "longer than 4 hours" : "bad fin");
    if (!entier(f.score, 0, Partie.REGLES.scoreMax) || !entier(f.niveau, 1, 6) || ISSUES.indexOf(f.issue) < 0
            || !entier(f.empreinte, 0, 4294967295))
        return invalide("bad fin");
    if (typeof d.entrees !== "string")
        return invalide("truncated inputs");
    var runs = decoder(d.entrees, f.pas);
    if (typeof runs === "string")
        return invalide(runs);
    if (!Array.isArray(d.continues))
        return invalide("bad continues");
    for (i = 0; i < d.continues.length; i++) {
        if (!entier(d.continues[i], i > 0 ? d.continues[i - 1] + 1 : 1, f.pas))
            return invalide("bad continues");
    }
    var e = d.empreintes, n = Math.floor(f.pas / PERIODE);
    if (!Array.isArray(e) || e.length > n)
        return invalide("damaged fingerprints");
    if (e.length < n)
        return invalide("truncated fingerprints");
    for (i = 0; i < n; i++) {
        if (!entier(e[i], 0, 4294967295))
            return invalide("damaged fingerprints");
    }
    return { erreur: "", d: d };
}

// The options that re-create the replayed session.
function options(d) {
    var o = {};
    for (var i = 0; i < OPTIONS.length; i++)
        o[OPTIONS[i][0]] = d[OPTIONS[i][0]];
    return o;
}

// --- Playing back

// Plays a checked replay back: `suivante` gives each step's input in turn.
function lecteur(d) {
    var runs = decoder(d.entrees, d.fin.pas);
    return {
        runs: runs,
        i: -5,
        reste: 0,
        continues: d.continues,
        ic: 0,
        pas: 0,
        fin: d.fin.pas,
        entree: { touches: 0, cible: null },
        point: { x: 0, y: 0 }
    };
}

function finie(l) {
    return l.pas >= l.fin;
}

// The input of the next step, or null once every step has been given.
function suivante(l) {
    if (l.pas >= l.fin)
        return null;
    if (l.reste === 0) {
        l.i += 5;
        var r = l.runs;
        l.reste = r[l.i + 4];
        l.entree.touches = r[l.i];
        if (r[l.i + 1]) {
            l.point.x = r[l.i + 2] / Partie.U;
            l.point.y = r[l.i + 3] / Partie.U;
            l.entree.cible = l.point;
        } else {
            l.entree.cible = null;
        }
    }
    l.reste -= 1;
    l.pas += 1;
    return l.entree;
}

// After the step just given: the continues taken there. False when the
// session refused one (it was not waiting for it).
function apres(l, p) {
    while (l.ic < l.continues.length && l.continues[l.ic] === l.pas) {
        l.ic += 1;
        if (!Partie.continuer(p))
            return false;
    }
    return true;
}

// --- Verifying

// Replays a text step by step against its fingerprints and its end:
// { resultat: "ok" | "desync" | "invalid", ligne: the line to print,
//   code: the exit code 0, 1 or 2 }.
function verifier(t) {
    var lu = lire(t);
    if (lu.erreur !== "")
        return { resultat: "invalid", ligne: "invalid " + lu.erreur, code: 2 };
    var d = lu.d, p = Partie.creer(options(d)), l = lecteur(d), e = d.empreintes, f = d.fin;
    var entree;
    while ((entree = suivante(l)) !== null) {
        Partie.pas(p, entree);
        if ((l.pas % PERIODE === 0 && Partie.empreinte(p) !== e[l.pas / PERIODE - 1]) || !apres(l, p))
            return desync(l.pas);
    }
    var issue = f.issue === "quitte" || p.etat === f.issue;
    if (!issue || p.score !== f.score || p.niveau !== f.niveau || Partie.empreinte(p) !== f.empreinte)
        return desync(f.pas);
    return { resultat: "ok", ligne: "ok " + f.score + " " + f.pas, code: 0 };
}

function desync(pas) {
    return { resultat: "desync", ligne: "desync " + pas, code: 1 };
}

// --- The replays the save keeps

function gardeesVides() {
    var g = {};
    for (var i = 0; i < PLACES.length; i++)
        g[PLACES[i]] = null;
    return g;
}

// The stored text of the kept replays, one replay text per place; a place
// whose replay does not read is dropped, the others kept.
function lireGardees(t) {
    var g = gardeesVides();
    // Every replay at its longest, each of its characters escaped.
    if (typeof t !== "string" || t.length === 0 || t.length > PLACES.length * 2 * (TAILLE_MAX + 16))
        return g;
    var v;
    try {
        v = JSON.parse(t);
    } catch (e) {
        return g;
    }
    if (v === null || typeof v !== "object")
        return g;
    for (var i = 0; i < PLACES.length; i++) {
        var s = v[PLACES[i]];
        var lu = lire(s);
        if (lu.erreur === "")
            g[PLACES[i]] = { texte: s, d: lu.d };
    }
    return g;
}

function ecrireGardees(g) {
    var v = {};
    for (var i = 0; i < PLACES.length; i++) {
        if (g[PLACES[i]])
            v[PLACES[i]] = g[PLACES[i]].texte;
    }
    return JSON.stringify(v);
}

// The replay of a game just ended becomes the last one, and training's own
// when it beats it and `compte` (an aided practice game counts for nothing).
// False, and nothing kept, when its text is too long.
function garderPartie(g, d, compte) {
    var t = texte(d);
    if (t.length > TAILLE_MAX)
        return false;
    var k = { texte: t, d: d };
    g.derniere = k;
    var e = g.entrainement;
    if (compte && d.mode === "entrainement" && (!e || d.fin.score > e.d.fin.score))
        g.entrainement = k;
    return true;
}

// The last game entered the first place of its mode's table.
function garderPremiere(g, mode) {
    if (g.derniere && g.derniere.d.mode === mode && PLACES.indexOf(mode) > 0)
        g[mode] = g.derniere;
}

// The kept replay of the first entry of a table, or null: the entry must be
// the game that replay ended with (a cloud copy or a new day may have
// replaced it).
function premiere(g, scores, table) {
    var k = g ? g[table] : null;
    var l = scores ? scores[table] : null;
    if (!k || !Array.isArray(l) || l.length === 0)
        return null;
    var f = k.d.fin;
    if (l[0].score !== f.score || l[0].niveau !== f.niveau)
        return null;
    if (table === "defi" && scores.defiJour !== k.d.jour)
        return null;
    return k.d;
}

// The text kept at a place, "" when there is none.
function exporter(t, place) {
    var k = PLACES.indexOf(place) >= 0 ? lireGardees(t)[place] : null;
    return k ? k.texte : "";
}
