#pragma once

namespace fanalis {

// One flag of the command line: its name, the number of values that follow
// it, and its line of help.
struct Option
{
    const char *nom;
    int valeurs;
    const char *aide;
};

// Reads the command line before anything else starts. --help and --version
// print and give 0; an unknown flag or a flag without its values prints one
// line and gives 2; -1 when the program goes on. Arguments with one dash are
// the toolkit's (-platform, -qwindowgeometry...) and are left to it, as are
// the values that follow them.
int lireOptions(int argc, char **argv);

}
