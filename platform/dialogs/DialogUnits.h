#pragma once
// Dialog units: a quarter of the dialog font's average character width
// horizontally, an eighth of its height vertically.

namespace hb {

struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

struct DialogFontMetrics {
    int averageCharWidth = 0;
    int charHeight = 0;
};

inline int DialogUnitsToPixelsX(int units, const DialogFontMetrics& font)
{
    return units * font.averageCharWidth / 4;
}

inline int DialogUnitsToPixelsY(int units, const DialogFontMetrics& font)
{
    return units * font.charHeight / 8;
}

inline PixelRect DialogUnitsToPixels(int x, int y, int width, int height, const DialogFontMetrics& font)
{
    return {DialogUnitsToPixelsX(x, font), DialogUnitsToPixelsY(y, font),
            DialogUnitsToPixelsX(width, font), DialogUnitsToPixelsY(height, font)};
}

} // namespace hb
