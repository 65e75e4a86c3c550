.pragma library
// A small atlas for the game scene's rules, with the entries they read:
// [largeur, hauteur, images, ancre x, ancre y, duree en pas, boucle, colonnes].
var table = {
    img: {
        "joueur": [56, 64, 8, 28, 27, 5, 1, 8],
        "joueur_d1": [56, 64, 8, 28, 27, 5, 1, 8],
        "joueur_d2": [56, 64, 8, 28, 27, 5, 1, 8],
        "joueur_g1": [56, 64, 8, 28, 27, 5, 1, 8],
        "joueur_g2": [56, 64, 8, 28, 27, 5, 1, 8],
        "joueur_lent": [56, 64, 8, 28, 27, 5, 1, 8],
        "joueur_tir": [56, 64, 24, 28, 27, 2, 0, 24],
        "joueur_tir_d2": [56, 64, 24, 28, 27, 2, 0, 24],
        "joueur_lent_tir": [56, 64, 24, 28, 27, 2, 0, 24],
        "joueur_retour": [56, 80, 10, 28, 43, 3, 0, 10],
        "joueur_bombe": [56, 104, 10, 28, 67, 3, 0, 10],
        "joueur_victoire": [56, 72, 8, 28, 35, 6, 1, 8],
        "joueur_victoire_debut": [56, 72, 4, 28, 35, 4, 0, 4],
        "joueur_chute": [64, 96, 12, 32, 30, 4, 0, 12],
        "esprit0": [46, 36, 8, 23, 13, 5, 1, 8],
        "esprit0_flash": [46, 36, 8, 23, 13, 5, 1, 8],
        "esprit0_abime": [46, 36, 8, 23, 13, 5, 1, 8],
        "esprit0_abime_flash": [46, 36, 8, 23, 13, 5, 1, 8],
        "esprit0_charge": [46, 36, 3, 23, 13, 4, 0, 3],
        "esprit0_charge_flash": [46, 36, 3, 23, 13, 4, 0, 3],
        "esprit0_mort": [94, 84, 10, 47, 37, 3, 0, 10],
        "jonque": [56, 88, 8, 28, 48, 5, 1, 8],
        "jonque_mort": [128, 160, 10, 64, 84, 3, 0, 10],
        "boss1": [116, 148, 12, 58, 70, 5, 1, 12],
        "boss1_flash": [116, 148, 12, 58, 70, 5, 1, 12],
        "boss1_charge": [116, 148, 8, 58, 70, 1.5, 0, 8],
        "boss1_p1": [116, 148, 12, 58, 70, 5, 1, 12],
        "boss1_p1_flash": [116, 148, 12, 58, 70, 5, 1, 12],
        "boss1_p1_charge": [116, 148, 8, 58, 70, 1.5, 0, 8],
        "boss1_mort": [196, 258, 16, 98, 100, 7.5, 0, 10],
        "explosion": [40, 40, 10, 20, 20, 3, 0, 10],
        "explosion_grande": [64, 64, 12, 32, 32, 3, 0, 12],
        "explosion_boss": [112, 112, 16, 56, 56, 3, 0, 16],
        "impact": [15, 15, 6, 7, 7, 2, 0, 6],
        "prise": [25, 25, 6, 12, 12, 3, 0, 6],
        "balle0": [11, 11, 6, 5, 5, 4, 1, 6],
        "balle1": [11, 11, 6, 5, 5, 4, 1, 6]
    }
};

function image(nom, t) {
    var d = table.img[nom];
    if (!d || d[2] < 2)
        return 0;
    var k = Math.floor(t / d[5]);
    return d[6] === 1 ? k % d[2] : Math.min(k, d[2] - 1);
}

function images(nom) {
    return table.img[nom] ? table.img[nom][2] : 1;
}
