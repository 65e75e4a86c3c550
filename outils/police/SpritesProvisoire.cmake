# The stand-in sprite atlas module: no sprite yet, the font metrics as police.
file(READ "${METRIQUES}" police)
file(WRITE "${SORTIE}" ".pragma library\n// Generated stand-in: the sprite tool writes the real atlas.\nvar table = {};\nvar police = ${police};\n")
