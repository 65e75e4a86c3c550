import QtQuick 2.4
import QtTest 1.0
import "qrc:/app/borne/horloge.js" as Horloge

TestCase {
    name: "Horloge"

    // Feeds a tick every `ecart` ms from t = 1000 and returns the steps of each.
    function suite(ecarts) {
        var h = Horloge.nouvelle();
        var t = 1000, pas = [];
        Horloge.tic(h, t);
        for (var i = 0; i < ecarts.length; i++) {
            t += ecarts[i];
            pas.push(Horloge.tic(h, t));
        }
        return { pas: pas, h: h };
    }

    function repete(ecart, n) {
        var l = [];
        for (var i = 0; i < n; i++)
            l.push(ecart);
        return l;
    }

    function test_premierTicSansTemps() {
        var h = Horloge.nouvelle();
        compare(Horloge.tic(h, 5000), 0);
        compare(h.reste, 0);
        compare(h.dernier, 5000);
    }

    function test_unPasParImageA60Hz() {
        var r = suite(repete(1000 / 60, 300));
        for (var i = 0; i < r.pas.length; i++)
            compare(r.pas[i], 1, "tick " + i);
    }

    function test_unPasParTicDeSeizeVirguleSept() {
        // Slightly slower than 60 Hz steps: still one step per tick for a long while.
        var r = suite(repete(16.7, 100));
        for (var i = 0; i < r.pas.length; i++)
            compare(r.pas[i], 1, "tick " + i);
    }

    function test_ticsDeVingtMs() {
        var r = suite(repete(20, 50));
        var doubles = [];
        for (var i = 0; i < r.pas.length; i++) {
            verify(r.pas[i] === 1 || r.pas[i] === 2);
            if (r.pas[i] === 2)
                doubles.push(i);
        }
        // 20 ms is 1.2 steps: a second step about every fifth tick.
        compare(doubles.length, 10);
        for (var j = 1; j < doubles.length; j++)
            verify(doubles[j] - doubles[j - 1] >= 4 && doubles[j] - doubles[j - 1] <= 6);
    }

    function test_arretDeDemiSeconde() {
        var r = suite([500, 1000 / 60, 1000 / 60]);
        compare(r.pas[0], 4);
        compare(r.pas[1], 3);
        compare(r.pas[2], 1);
    }

    function test_ticCourtSansReste() {
        var r = suite([1000 / 60, 10]);
        compare(r.pas, [1, 0]);
    }

    // A slowed practice game: so many steps a second whatever the display's
    // rate, and the same catch-up limits.
    function test_pasParSeconde_data() {
        var l = [];
        var vitesses = [60, 45, 30];
        var ecrans = [60, 144, 50];
        for (var i = 0; i < vitesses.length; i++)
            for (var k = 0; k < ecrans.length; k++)
                l.push({ tag: vitesses[i] + " steps at " + ecrans[k] + " Hz", vitesse: vitesses[i], hz: ecrans[k] });
        return l;
    }
    function test_pasParSeconde(d) {
        var h = Horloge.nouvelle();
        var t = 1000, total = 0, max = 0;
        Horloge.tic(h, t, d.vitesse);
        for (var i = 0; i < 10 * d.hz; i++) {
            t += 1000 / d.hz;
            var k = Horloge.tic(h, t, d.vitesse);
            total += k;
            max = Math.max(max, k);
        }
        compare(total, 10 * d.vitesse, "ten seconds");
        compare(max, Math.ceil(d.vitesse / d.hz));
    }

    function test_ralentiApresUnArret() {
        // 30 steps a second after a 500 ms stall: 100 ms carried is three steps.
        var h = Horloge.nouvelle();
        Horloge.tic(h, 1000, 30);
        compare(Horloge.tic(h, 1500, 30), 3);
        compare(Horloge.tic(h, 1500 + 1000 / 60, 30), 0);
        compare(Horloge.tic(h, 1500 + 2000 / 60, 30), 1);
    }

    function test_mesure() {
        var c = Horloge.nouveauCout();
        compare(Horloge.mesurer(c, 100, 103, 1), "");
        compare(c.debut, 103);
        compare(Horloge.mesurer(c, 600, 608, 2), "");
        compare(Horloge.mesurer(c, 1102, 1104, 1), "8 13 3 4");
        compare(c.debut, 1104);
        compare(c.images, 0);
        compare(c.somme, 0);
    }
}
