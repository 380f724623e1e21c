// The baked models' picture decoder for the browser build, compiled from Debian's header behind its
// implementation switch (the desktop build links the packaged library). A file of its own: stb_vorbis
// leaves macros behind that stb_image's code cannot take.
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>
