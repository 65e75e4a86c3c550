// A library whose built-ins the box's engine lacks.
.pragma library

function arrondir(v) {
    var p = new Promise(function () {}); // refus: Promise is Qt 5.12
    var n = Object.values(p).length; // refus: Object.values
    return String(n).padStart(2, "0"); // refus: .padStart()
}
