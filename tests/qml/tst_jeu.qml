import QtQuick 2.4
import QtTest 1.0
import "qrc:/app/jeu/jeu.js" as Jeu
import "qrc:/app/jeu/effets.js" as Effets
import "qrc:/app/jeu/hud.js" as Hud
import "qrc:/app/moteur/partie.js" as Partie
import "qrc:/app/ecran/sprites.js" as Atlas
import "seances.js" as Seances

// The game scene's rules over real sessions: shakes, flashes, poses, enemy
// variants, centre messages, effects and the head-up display's values.
TestCase {
    id: cas

    name: "Jeu"

    function test_secousse_data() {
        return [
            { tag: "a stronger one wins", avant: [2, 24], reste: 24, nouvelle: [4, 30], force: 4, duree: 30 },
            { tag: "a weaker one is ignored", avant: [5, 90], reste: 90, nouvelle: [2, 12], force: 5, duree: 90 },
            { tag: "as strong but shorter is ignored", avant: [3, 40], reste: 40, nouvelle: [3, 20], force: 3, duree: 40 },
            { tag: "as strong and longer wins", avant: [3, 40], reste: 40, nouvelle: [3, 60], force: 3, duree: 60 },
            // 5 x 10 / 90 rounds up to 1: a faded strong shake gives way to 2
            { tag: "a faded one gives way", avant: [5, 90], reste: 10, nouvelle: [2, 12], force: 2, duree: 12 },
            { tag: "nothing under way", avant: [0, 0], reste: 0, nouvelle: [1, 60], force: 1, duree: 60 }
        ];
    }

    function test_secousse(d) {
        var s = Jeu.nouvelEtat();
        Jeu.secouer(s, d.avant[0], d.avant[1]);
        s.reste = d.reste;
        Jeu.secouer(s, d.nouvelle[0], d.nouvelle[1]);
        compare(s.force, d.force);
        compare(s.dureeSecousse, d.duree);
    }

    function test_amplitude_faiblit() {
        var s = Jeu.nouvelEtat();
        var p = Partie.creer({});
        Jeu.secouer(s, 4, 30);
        compare(Jeu.amplitude(s), 4);
        for (var i = 0; i < 23; i++)
            Jeu.vieillir(s, p);
        compare(Jeu.amplitude(s), 1);      // ceil(4 x 7 / 30)
        for (i = 0; i < 7; i++)
            Jeu.vieillir(s, p);
        compare(Jeu.amplitude(s), 0);
    }

    function test_reactions_data() {
        return [
            { tag: "bombe", e: { sorte: "bombe" }, force: 3, reste: 40, flash: 0, refus: false },
            { tag: "touche", e: { sorte: "touche" }, force: 4, reste: 30, flash: 12, refus: false },
            { tag: "boss_detruit", e: { sorte: "boss_detruit" }, force: 5, reste: 90, flash: 16, refus: false },
            { tag: "phase", e: { sorte: "phase" }, force: 2, reste: 24, flash: 0, refus: false },
            { tag: "boss", e: { sorte: "boss" }, force: 1, reste: 60, flash: 0, refus: false },
            { tag: "junk destroyed", e: { sorte: "detruit", ennemi: "jonque" }, force: 2, reste: 12, flash: 0, refus: false },
            { tag: "spirit destroyed", e: { sorte: "detruit", ennemi: "esprit_ambre" }, force: 0, reste: 0, flash: 0, refus: false },
            { tag: "bombe_vide", e: { sorte: "bombe_vide" }, force: 0, reste: 0, flash: 0, refus: true }
        ];
    }

    function test_reactions(d) {
        var s = Jeu.nouvelEtat(), p = Partie.creer({});
        p.pas = 500;
        compare(Jeu.reagir(s, p, d.e), d.refus);
        compare(s.force, d.force);
        compare(s.reste, d.reste);
        compare(s.flash, d.flash);
    }

    function test_marques_de_pose() {
        var s = Jeu.nouvelEtat(), p = Partie.creer({});
        p.pas = 77;
        var sortes = ["tir", "reapparition", "bombe", "boss_detruit"];
        for (var i = 0; i < sortes.length; i++)
            Jeu.reagir(s, p, { sorte: sortes[i] });
        compare([s.dernierTir, s.retour, s.lancer, s.victoire], [77, 77, 77, 77]);
    }

    // The lean moves one notch after 4 steps of waiting, and back to 0 while
    // Kavio falls.
    function test_penche() {
        var s = Jeu.nouvelEtat(), p = Partie.creer({});
        p.joueur.inclinaison = 1;
        var suite = [];
        for (var i = 0; i < 9; i++) {
            Jeu.vieillir(s, p);
            suite.push(s.penche);
        }
        compare(suite, [0, 0, 0, 1, 1, 1, 1, 2, 2]);
        p.joueur.mort = 30;
        for (i = 0; i < 8; i++)
            Jeu.vieillir(s, p);
        compare(s.penche, 0);
    }

    function test_pose_data() {
        return [
            { tag: "flight", t: 1000, marques: {}, nom: "joueur", image: 0 },
            { tag: "flight, frame at its age", t: 1012, marques: {}, nom: "joueur", image: 2 },
            { tag: "leaning right twice", t: 1000, marques: { penche: 2 }, nom: "joueur_d2", image: 0 },
            // flight frame 2 at t 1012, 5 steps after the salvo: 2 x 3 + 2
            { tag: "shot pose", t: 1012, marques: { dernierTir: 1007 }, nom: "joueur_tir", image: 8 },
            { tag: "shot pose leaning", t: 1012, marques: { dernierTir: 1012, penche: 2 }, nom: "joueur_tir_d2", image: 6 },
            { tag: "shot pose over", t: 1012, marques: { dernierTir: 1006 }, nom: "joueur", image: 2 },
            { tag: "slow shot", t: 1000, marques: { dernierTir: 999 }, lent: true, nom: "joueur_lent_tir", image: 0 },
            { tag: "comeback", t: 1010, marques: { retour: 1000, dernierTir: 1010 }, nom: "joueur_retour", image: 3 },
            { tag: "comeback over", t: 1030, marques: { retour: 1000 }, nom: "joueur", image: 6 },
            { tag: "throw", t: 1029, marques: { lancer: 1000 }, nom: "joueur_bombe", image: 9 },
            { tag: "comeback before throw", t: 1005, marques: { lancer: 1000, retour: 1001 }, nom: "joueur_retour", image: 1 }
        ];
    }

    function test_pose(d) {
        var s = Jeu.nouvelEtat(), p = Partie.creer({});
        for (var k in d.marques)
            s[k] = d.marques[k];
        p.joueur.lent = d.lent === true;
        var o = Jeu.pose(s, p, d.t, Atlas, {});
        compare(o.nom, d.nom);
        compare(o.image, d.image);
        compare(o.retour, d.nom === "joueur_retour");
    }

    // The victory pose lasts while the boss explodes and through the tally of
    // a beaten boss, then plays backwards once.
    function test_pose_victoire() {
        var s = Jeu.nouvelEtat(), p = Partie.creer({}), o = {};
        s.victoire = 2000;
        p.bossEtat = "explosion";
        compare(Jeu.pose(s, p, 2005, Atlas, o).nom, "joueur_victoire_debut");
        compare(o.image, 1);
        compare(Jeu.pose(s, p, 2040, Atlas, o).nom, "joueur_victoire");
        compare(o.image, 6);                        // floor(40 / 6) mod 8
        p.bossEtat = "";
        p.etat = "bilan";
        p.bilan = { vaincu: true };
        compare(Jeu.pose(s, p, 2300, Atlas, o).nom, "joueur_victoire");
        p.etat = "depart";
        compare(Jeu.pose(s, p, 2400, Atlas, o).nom, "joueur_victoire_debut");
        compare(o.image, 3);
        compare(Jeu.pose(s, p, 2413, Atlas, o).image, 0);
        compare(Jeu.pose(s, p, 2416, Atlas, o).nom, "joueur");
        // a fled boss's tally shows no victory
        s = Jeu.nouvelEtat();
        p.etat = "bilan";
        p.bilan = { vaincu: false };
        compare(Jeu.pose(s, p, 2500, Atlas, o).nom, "joueur");
    }

    function esprit(champs) {
        var e = { id: 1, img: "esprit0", pv: 3, pvMax: 3, x: 100 * 256, y: 100 * 256, motif: "vise1",
                  feu: 30, touche: 0, boss: false };
        for (var k in champs)
            e[k] = champs[k];
        return e;
    }

    function test_variantes_data() {
        return [
            { tag: "plain", e: {}, nom: "esprit0", image: 5 },    // age 100 + 7, 5 steps a frame
            { tag: "about to fire", e: { feu: 11 }, nom: "esprit0_charge", image: 0 },
            { tag: "about to fire, hit", e: { feu: 3, touche: 2 }, nom: "esprit0_charge_flash", image: 2 },
            { tag: "above the firing band", e: { feu: 3, y: 7 * 256 }, nom: "esprit0", image: 5 },
            { tag: "below the firing band", e: { feu: 3, y: 191 * 256 }, nom: "esprit0", image: 5 },
            { tag: "no pattern", e: { feu: 3, motif: "" }, nom: "esprit0", image: 5 },
            { tag: "damaged", e: { pv: 1 }, nom: "esprit0_abime", image: 5 },
            { tag: "damaged and hit", e: { pv: 1, touche: 3 }, nom: "esprit0_abime_flash", image: 5 },
            { tag: "hit flash over", e: { touche: 1 }, nom: "esprit0", image: 5 },
            { tag: "no damaged picture", e: { img: "boss1", pv: 1, pvMax: 60 }, nom: "boss1", image: 9 }
        ];
    }

    function test_variantes(d) {
        var s = Jeu.nouvelEtat(), p = Partie.creer({}), o = {};
        verify(Jeu.ennemi(s, p, esprit(d.e), 100, 99, Atlas, o));
        compare(o.nom, d.nom);
        compare(o.image, d.image);
    }

    function test_mort_non_dessine() {
        var s = Jeu.nouvelEtat(), p = Partie.creer({});
        verify(!Jeu.ennemi(s, p, esprit({ pv: 0 }), 100, 99, Atlas, {}));
    }

    function boss(p) {
        var b = { id: 5, img: "boss1", pv: 1000, pvMax: 1800, x: 120 * 256, y: 64 * 256, motif: "",
                  feu: 30, feux: [20, 5], touche: 0, boss: true };
        p.boss = b;
        p.bossEtat = "combat";
        p.ennemis = [b];
        return b;
    }

    // Hit on every step, the boss flashes 2 steps out of every 20.
    function test_flash_boss_limite() {
        var s = Jeu.nouvelEtat(), p = Partie.creer({}), o = {}, b = boss(p), vus = [];
        for (var t = 1000; t < 1040; t++) {
            b.touche = 3;
            Jeu.ennemi(s, p, b, t, 99, Atlas, o);
            if (o.nom === "boss1_flash")
                vus.push(t);
        }
        compare(vus, [1000, 1001, 1020, 1021]);
    }

    function test_boss_variantes() {
        var s = Jeu.nouvelEtat(), p = Partie.creer({}), o = {}, b = boss(p);
        p.phase = 1;
        Jeu.ennemi(s, p, b, 100, 99, Atlas, o);
        compare(o.nom, "boss1_p1");
        Jeu.ennemi(s, p, b, 100, 4, Atlas, o);
        compare(o.nom, "boss1_p1_charge");
        compare(o.image, 4);                        // age 7 at 1.5 steps per frame
        b.touche = 3;                               // flashing: no charge
        Jeu.ennemi(s, p, b, 100, 4, Atlas, o);
        compare(o.nom, "boss1_p1_flash");
        p.bossEtat = "explosion";
        b.pv = 0;
        s.victoire = 40;
        verify(Jeu.ennemi(s, p, b, 100, 99, Atlas, o));
        compare(o.nom, "boss1_mort");
        compare(o.image, 8);                        // floor(60 / 7.5)
    }

    function test_feu_boss() {
        var p = Partie.creer({});
        compare(Jeu.feuBoss(p), 99);
        boss(p);
        compare(Jeu.feuBoss(p), 5);
        p.joueur.mort = 10;
        compare(Jeu.feuBoss(p), 99);
    }

    function test_eclair() {
        var s = Jeu.nouvelEtat(), p = Partie.creer({});
        compare(Jeu.eclair(s, p), -1);
        p.bombe = 89;
        compare(Jeu.eclair(s, p), 1);
        p.bombe = 61;
        compare(Jeu.eclair(s, p), 29);
        p.bombe = 60;
        compare(Jeu.eclair(s, p), -1);
        s.flash = 12;
        compare(Jeu.eclair(s, p), 4);
    }

    function test_decor_suivant() {
        compare(Jeu.decorSuivant(1), "marche");
        compare(Jeu.decorSuivant(6), "quais");
    }

    function test_image_balle() {
        compare(Jeu.imageBalle(Atlas, { c: 0, t: 25 }), 0);
        compare(Jeu.imageBalle(Atlas, { c: 1, t: 23 }), 11);
    }

    function test_messages() {
        var p = Partie.creer({});
        compare(Jeu.message(p), "depart");
        Seances.jouer(p, 70);
        compare(Jeu.message(p), "pret");
        Seances.jouer(p, 50);
        compare(Jeu.message(p), "go");
        Seances.jouer(p, 40);
        compare(Jeu.message(p), "go");
        Seances.jouer(p, 1);
        compare(Jeu.message(p), "");
        Partie.lancerBoss(p);
        Seances.jouer(p, 1);                         // 149 left: the 9th period, shown
        compare(Jeu.message(p), "alerte");
        Seances.jouer(p, 15);
        compare(Jeu.message(p), "");
    }

    function chiffres(n, k) {
        var s = String(n);
        while (s.length < k)
            s = "0" + s;
        return s;
    }

    function test_bilan_caravane() {
        var l = [{}, {}, {}, {}, {}];
        var p = Partie.creer({ mode: "caravane" });
        p.bilan = { vaincu: true, lanternes: 0, petards: 15000, sansPerte: 100000, temps: 0, caravane: true,
                    total: 115000 };
        compare(Jeu.lignesBilan(p, chiffres, l), 5);
        compare([l[3].cle, l[3].valeur], ["TIME", "5:00"]);
        compare([l[4].cle, l[4].valeur, l[4].style], ["TOTAL", "0115000", "jaune"]);
        p.niveau = 6;
        Jeu.lignesBilan(p, chiffres, l);
        compare(l[3].cle, "TIME BONUS");
        p.bilan.caravane = false;
        compare(Jeu.lignesBilan(p, chiffres, l), 4);
        compare(l[3].cle, "TOTAL");
    }

    function traduire(cle, valeurs) {
        return valeurs ? cle.replace("{n}", valeurs.n) : cle;
    }

    function nombre(ef, texte) {
        var n = 0;
        for (var i = 0; i < ef.actifs.length; i++)
            if ((ef.actifs[i].nom === "points") === texte)
                n += 1;
        return n;
    }

    function test_neuvieme_texte() {
        var ef = Effets.nouveaux();
        Effets.evenement(ef, Atlas, traduire, { sorte: "impact", x: 5, y: 5 });
        for (var i = 0; i < 9; i++)
            Effets.evenement(ef, Atlas, traduire, { sorte: "extend", x: 100, y: 100 + i });
        compare(nombre(ef, true), 8);
        compare(nombre(ef, false), 1);
        compare(ef.actifs[0].nom, "impact");
        compare(ef.actifs[1].y, 100 + 1 - 24);       // the first text went
    }

    function test_reserve_des_sprites() {
        var ef = Effets.nouveaux();
        Effets.evenement(ef, Atlas, traduire, { sorte: "lanterne", x: 1, y: 1, valeur: 100 });
        for (var i = 0; i < 48; i++)
            Effets.evenement(ef, Atlas, traduire, { sorte: "impact", x: i, y: 0 });
        compare(nombre(ef, false), 48);
        compare(nombre(ef, true), 1);
        compare(ef.actifs[0].nom, "points");
        compare(ef.actifs[1].x, 0);
    }

    function test_explosion_du_boss() {
        var ef = Effets.nouveaux();
        Effets.evenement(ef, Atlas, traduire, { sorte: "boss_detruit", x: 120, y: 64, points: 50000 });
        var grandes = ef.actifs.filter(function (o) { return o.nom === "explosion_grande"; });
        compare(grandes.length, 6);
        compare(grandes[5].age, -41);
        compare([grandes[5].x, grandes[5].y], [144, 80]);
        compare([grandes[0].x, grandes[0].y], [96, 48]);
        compare(ef.actifs[ef.actifs.length - 1].texte, "50000");
    }

    function test_destructions_data() {
        return [
            // 300 points: no text
            { tag: "paper spirit", e: { sorte: "detruit", ennemi: "esprit_ambre", img: "esprit0", points: 300 },
              noms: ["esprit0_mort"], ages: [0] },
            // the large burst waits 4 frames of 3 steps of the tearing
            { tag: "junk", e: { sorte: "detruit", ennemi: "jonque", img: "jonque", points: 5000 },
              noms: ["jonque_mort", "explosion_grande", "points"], ages: [0, -12, 0] },
            { tag: "heavy without tearing", e: { sorte: "detruit", ennemi: "dragon", img: "sans_mort", points: 3000 },
              noms: ["explosion_grande", "points"], ages: [0, 0] },
            { tag: "light without tearing", e: { sorte: "detruit", ennemi: "anneau", img: "sans_mort", points: 100 },
              noms: ["explosion"], ages: [0] },
            { tag: "hit", e: { sorte: "touche" },
              noms: ["joueur_chute", "explosion", "explosion", "explosion"], ages: [0, 0, -4, -8] },
            { tag: "bouquets", e: { sorte: "bombe" },
              noms: ["bouquet_rouge", "bouquet_jade", "bouquet_or", "bouquet_lotus", "bouquet_rouge", "bouquet_jade"],
              ages: [0, -8, -16, -24, -32, -40] },
            { tag: "small lantern", e: { sorte: "petite" }, noms: ["balle_papier"], ages: [0] },
            { tag: "nothing for a shot", e: { sorte: "tir" }, noms: [], ages: [] }
        ];
    }

    function test_destructions(d) {
        var ef = Effets.nouveaux();
        d.e.x = 100;
        d.e.y = 100;
        Effets.evenement(ef, Atlas, traduire, d.e);
        compare(ef.actifs.map(function (o) { return o.nom; }), d.noms);
        compare(ef.actifs.map(function (o) { return o.age; }), d.ages);
    }

    function test_textes_des_prises() {
        var ef = Effets.nouveaux();
        Effets.evenement(ef, Atlas, traduire, { sorte: "perle", x: 50, y: 60, puissance: 3 });
        Effets.evenement(ef, Atlas, traduire, { sorte: "perle", x: 50, y: 60, puissance: 4 });
        Effets.evenement(ef, Atlas, traduire, { sorte: "petard_gagne", x: 50, y: 60 });
        var textes = ef.actifs.filter(function (o) { return o.nom === "points"; });
        compare(textes.map(function (o) { return o.texte + " " + o.style + " " + o.y; }),
                ["SHOT 3/4 jade 48", "SHOT MAX jade 48", "BOMB +1 rouge 48"]);
    }

    // Effects age, texts rise 1 px every third step, and go at their end.
    function test_pas_des_effets() {
        var ef = Effets.nouveaux();
        Effets.evenement(ef, Atlas, traduire, { sorte: "lanterne", x: 50, y: 60, valeur: 300 });
        Effets.ajouter(ef, Atlas, "impact", 0, 0, "", 5);
        for (var i = 0; i < 16; i++)
            Effets.pas(ef);
        compare(ef.actifs.map(function (o) { return o.nom + " " + o.age; }), ["prise 16", "points 16", "impact 11"]);
        compare(ef.actifs[1].y, 48 - 5);
        Effets.pas(ef);                             // impact: 6 frames of 2 steps after its delay of 5
        compare(ef.actifs.map(function (o) { return o.nom; }), ["prise", "points"]);
        Effets.pas(ef);
        compare(ef.actifs.map(function (o) { return o.nom; }), ["points"]);
        for (i = 0; i < 32; i++)
            Effets.pas(ef);
        compare(ef.actifs.length, 0);
        compare(ef.libres.length, 49 + 8);
        compare(Effets.fin(Atlas, "pas_de_sprite"), 1);
    }

    function test_texte_dans_la_zone() {
        compare(Effets.gaucheTexte(120, 30), 105);
        compare(Effets.gaucheTexte(5, 30), 2);
        compare(Effets.gaucheTexte(235, 30), 208);
    }

    function nouveauHud() {
        return { t: -1, refus: 0, score: 0, record: 0, battu: false, vies: 0, bombes: 0, lanternes: 0,
                 puissance: 0, niveau: 0, perles: 0, nomBoss: "", chrono: "", urgence: false };
    }

    function test_hud_record() {
        var h = nouveauHud(), p = Partie.creer({});
        p.score = 5000;
        Hud.mettreAJour(h, p, 0);
        compare([h.record, h.battu], [5000, false]);  // an empty table never blinks
        Hud.mettreAJour(h, p, 4000);
        compare([h.record, h.battu], [5000, true]);
        Hud.mettreAJour(h, p, 9000);
        compare([h.record, h.battu], [9000, false]);
        verify(Hud.hiBrille(true, 1) && !Hud.hiBrille(true, 2) && !Hud.hiBrille(false, 1));
    }

    function test_hud_refus() {
        var h = nouveauHud(), p = Partie.creer({});
        Hud.mettreAJour(h, p, 0);
        h.refus = 40;
        var suite = [];
        for (var i = 0; i < 12; i++) {
            p.pas += 4;
            Hud.mettreAJour(h, p, 0);
            Hud.mettreAJour(h, p, 0);               // a second frame in the same notch changes nothing
            suite.push(h.refus);
        }
        compare(suite, [36, 32, 28, 24, 20, 16, 12, 8, 4, 0, 0, 0]);
    }

    function test_hud_chrono() {
        var h = nouveauHud(), p = Partie.creer({ mode: "caravane" });
        Hud.mettreAJour(h, p, 0);
        compare([h.chrono, h.urgence], ["5:00", false]);
        p.tempsCaravane = 18000 - 31 * 60;
        Hud.mettreAJour(h, p, 0);
        compare([h.chrono, h.urgence], ["0:31", false]);
        p.tempsCaravane += 60;
        Hud.mettreAJour(h, p, 0);
        compare([h.chrono, h.urgence], ["0:30", true]);
        p = Partie.creer({});
        Hud.mettreAJour(h, p, 0);
        compare([h.chrono, h.urgence], ["", false]);
    }

    function test_hud_jauge() {
        var h = nouveauHud(), p = Seances.bossEnCombat({});
        Hud.mettreAJour(h, p, 0);
        compare([h.perles, h.nomBoss], [20, "LAMPION JUNK"]);
        p.boss.pv = 100;
        Hud.mettreAJour(h, p, 0);
        compare(h.perles, 2);
        p.bossEtat = "explosion";
        Hud.mettreAJour(h, p, 0);
        compare([h.perles, h.nomBoss], [0, ""]);
    }

    function test_vies() {
        compare([Hud.viesMontrees(5), Hud.viesEnPlus(5)], [3, 2]);
        compare([Hud.viesMontrees(2), Hud.viesEnPlus(2)], [2, 0]);
        compare([Hud.viesMontrees(0), Hud.viesEnPlus(0)], [0, 0]);
    }

    // The demo's input is the pilot's and ignores the pointer; a player's
    // gets fire from auto fire.
    function test_entree() {
        var p = Partie.creer({}), e = {};
        var cible = { x: 3, y: 4 };
        Jeu.entreeDuPas(e, p, true, Partie.B_GAUCHE, false, cible);
        compare([e.touches, e.cible], [Partie.B_TIR, null]);
        Jeu.entreeDuPas(e, p, false, Partie.B_GAUCHE, true, cible);
        compare([e.touches, e.cible], [Partie.B_GAUCHE | Partie.B_TIR, cible]);
        Jeu.entreeDuPas(e, p, false, Partie.B_GAUCHE, false, null);
        compare([e.touches, e.cible], [Partie.B_GAUCHE, null]);
    }
}
