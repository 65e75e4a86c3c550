.pragma library

// Seeded 32-bit generator shared by the games of the family: xorshift32 on a
// state mixed by the murmur3 finaliser. Every product is the exact low 32 bits,
// so the same seed gives the same numbers on every host.

// Low 32 bits of a x b as a signed integer, from 16-bit halves so that no
// partial value reaches 2^53.
function mul32(a, b) {
    var ah = (a >>> 16) & 0xffff, al = a & 0xffff;
    var bh = (b >>> 16) & 0xffff, bl = b & 0xffff;
    return (al * bl + ((ah * bl + al * bh) & 0xffff) * 65536) | 0;
}

// Mixes an integer into a non-zero 32-bit state.
function brasser(n) {
    var h = n >>> 0;
    h ^= h >>> 16;
    h = mul32(h, 0x85ebca6b);
    h ^= h >>> 13;
    h = mul32(h, 0xc2b2ae35);
    h ^= h >>> 16;
    h = h >>> 0;
    return h === 0 ? 0x9e3779b9 : h;
}

// 32-bit FNV-1a over the UTF-16 code units of a text.
function graineTexte(s) {
    var h = 0x811c9dc5;
    for (var i = 0; i < s.length; i++) {
        h ^= s.charCodeAt(i);
        h = mul32(h, 0x01000193);
    }
    return h >>> 0;
}

function creer(graine) {
    return { s: brasser(typeof graine === "string" ? graineTexte(graine) : graine) };
}

function copier(g) {
    return { s: g.s };
}

function suivant(g) {
    var x = g.s;
    x ^= x << 13;
    x ^= x >>> 17;
    x ^= x << 5;
    g.s = x >>> 0;
    return g.s;
}

function reel(g) {
    return suivant(g) / 4294967296;
}

function entier(g, n) {
    return Math.floor(reel(g) * n);
}

// Fisher-Yates, in place.
function melanger(g, t) {
    for (var i = t.length - 1; i >= 1; i--) {
        var j = entier(g, i + 1);
        var v = t[i];
        t[i] = t[j];
        t[j] = v;
    }
    return t;
}

// An index drawn with probability proportional to the positive weights.
function pondere(g, poids) {
    var total = 0, i;
    for (i = 0; i < poids.length; i++)
        total += poids[i];
    var r = reel(g) * total;
    for (i = 0; i < poids.length; i++) {
        r -= poids[i];
        if (r < 0)
            return i;
    }
    return poids.length - 1;
}
