// The music's decoder for the browser build. Debian's libstb-dev installs stb_vorbis's whole code in
// its header (the desktop build links the packaged library instead), so the browser build compiles
// it from there.
#include <stb_vorbis.h>
