// The Ogg Vorbis decoder the music streams through (Debian's libstb-dev), compiled once here.
#include "engine/audio/StbVorbisNames.h"
#include "stb_vorbis.h"
