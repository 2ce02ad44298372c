// Linked into a second build of the print benchmark only. Qt's PDF engine
// compresses every page stream at zlib's default level and offers no setting
// for it; this definition of zlib's deflateInit_ takes the place of the
// library's for the whole program and asks for the fastest level instead,
// so that the benchmark shows what cheaper page compression would give. The
// larger PDF it writes (the "bytes" counter) shows that it took effect.

#include <zlib.h>

extern "C" int deflateInit_(z_streamp stream, int, const char* version, int streamSize)
{
    return deflateInit2_(stream, Z_BEST_SPEED, Z_DEFLATED, MAX_WBITS, 8, Z_DEFAULT_STRATEGY, version, streamSize);
}
