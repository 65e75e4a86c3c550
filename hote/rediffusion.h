#pragma once

namespace fanalis {

// The replay commands, run without a window or sound and without writing the
// save: `--exporter MODE FILE` writes the replay the save keeps for MODE
// (arcade, entrainement, defi, caravane, lune, or derniere for the last game
// played); `--verifier FILE` plays FILE back and prints one line, `ok <score>
// <steps>`, `desync <step>` or `invalid <reason>`. Returns the exit code, or
// -1 when the command line asks for neither.
int commandeRediffusion(int argc, char **argv);

}
