// The one translation unit that compiles the stb single-header libraries the backend uses:
// PNG writing (screenshots) and TrueType rasterising (the text atlas).

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>
