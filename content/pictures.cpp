#include "content/pictures.h"

// Defines name(), which returns the bytes of name.bmp. The assembler reads the file, and stops the
// build if it is missing or has any other size.
#define EMBED_BITMAP(name, size)                                                        \
    asm(".pushsection .rodata\n" #name "Bmp:\n"                                         \
        ".incbin \"" #name ".bmp\"\n"                                                   \
        ".if . - " #name "Bmp != " #size "\n"                                           \
        ".error \"content/" #name ".bmp is damaged: it should have " #size " bytes\"\n" \
        ".endif\n"                                                                      \
        ".popsection");                                                                 \
    extern "C" const std::uint8_t name##Bmp[size];                                      \
    Bitmap name()                                                                       \
    {                                                                                   \
        return name##Bmp;                                                               \
    }

namespace content {

EMBED_BITMAP(title, 373304)
EMBED_BITMAP(ruvo, 707672)
EMBED_BITMAP(pelim, 707672)
EMBED_BITMAP(halrun, 707672)
EMBED_BITMAP(copyright, 248888)

} // namespace content
