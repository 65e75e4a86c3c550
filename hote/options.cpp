/*
 * Checks the command line against one table of flags and answers --help and --version itself. The
 * same table serves the lookup, the count of values to skip and the help text, so a new row is
 * accepted and listed with no other change here. What the remaining flags do is not decided here.
 */
#include "options.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstring>

namespace fanalis {

namespace {

// Every flag of the program, in the order --help lists them.
const Option OPTIONS[] = {
    {"--plein-ecran", 0, "open full screen instead of a 1440 x 810 window (F11 toggles)"},
    {"--ips", 0, "print a frame report every second and log the scene's cost"},
    {"--muet", 0, "no sound at all"},
    {"--journal-sons", 0, "log one line per sound requested"},
    {"--plateforme-faux", 0, "use the fake platform provider: it logs its calls and keeps its cloud copy in a folder"},
    {"--exporter", 2, "MODE FILE: write the replay kept for MODE (arcade, entrainement, defi, caravane, lune,"
                      " derniere) to FILE and exit"},
    {"--verifier", 1, "FILE: play the replay FILE back, print ok, desync or invalid and exit"},
    {"--help", 0, "print this help and exit"},
    {"--version", 0, "print the version and exit"},
};

// Names must match whole: `--ips=1` is not `--ips` and gives null.
const Option *trouver(const char *nom)
{
    for (const Option &o : OPTIONS) {
        if (std::strcmp(o.nom, nom) == 0)
            return &o;
    }
    return nullptr;
}

void aide()
{
    std::printf("Usage: fanalis [flags]\n"
                "An arcade shoot'em up above a harbour lantern festival.\n\n");
    for (const Option &o : OPTIONS)
        std::printf("  %-20s %s\n", o.nom, o.aide);
}

}

int lireOptions(int argc, char **argv)
{
    bool demandeAide = false, demandeVersion = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--", 2) != 0)
            continue;
        const Option *o = trouver(argv[i]);
        if (!o) {
            std::fprintf(stderr, "fanalis: unknown flag %s (--help lists them)\n", argv[i]);
            return 2;
        }
        // With `--exporter lune` alone, i = 1 and argc = 3: 1 + 2 >= 3, so a value is lacking. A
        // file after it makes argc 4 and the test passes.
        if (i + o->valeurs >= argc) {
            std::fprintf(stderr, "fanalis: %s needs %d value%s\n", o->nom, o->valeurs, o->valeurs > 1 ? "s" : "");
            return 2;
        }
        // Steps over the values, so that a file whose name begins with two dashes is not taken for
        // a flag.
        i += o->valeurs;
        // Only noted here: a wrong flag further on must still give 2. If both are asked for, the
        // help wins.
        demandeAide = demandeAide || std::strcmp(o->nom, "--help") == 0;
        demandeVersion = demandeVersion || std::strcmp(o->nom, "--version") == 0;
    }
    if (demandeAide)
        aide();
    else if (demandeVersion)
        std::printf("%s %s\n", qPrintable(QCoreApplication::applicationName()),
                    qPrintable(QCoreApplication::applicationVersion()));
    return demandeAide || demandeVersion ? 0 : -1;
}

}
