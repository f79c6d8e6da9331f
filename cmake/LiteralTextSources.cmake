# The folders whose sources hold the programs' literal texts (relative to the source tree).
set(ZELVO_LITERAL_SOURCE_DIRS folivant zelvoprint common platform)
