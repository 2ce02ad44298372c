#pragma once
// The page interface that printed reports draw on, in the printer's device
// units: origin at the top left, y growing downwards. The real device prints
// through Qt; the tests record every call.

#include <functional>
#include <string>

namespace hb {

enum class TextAlignment { Left, Right }; // both with the text's top at y

// The left edge of text as wide as width drawn at x with the alignment.
constexpr int LeftEdge(TextAlignment align, int x, int width)
{
    return align == TextAlignment::Right ? x - width : x;
}

struct TextSize {
    int cx = 0;
    int cy = 0;
};

class PrintDevice {
public:
    virtual ~PrintDevice() = default;

    // Installs the check that the device runs while pages are produced; when
    // it gives false the job is discarded and further drawing does nothing.
    // False when it cannot be installed.
    virtual bool SetAbortProc(std::function<bool()> proc) = 0;

    // A negative result when the document cannot be started.
    virtual int StartDoc(const std::string& documentName) = 0;
    virtual void StartPage() = 0;
    virtual void EndPage() = 0;
    virtual void EndDoc() = 0;

    virtual void SetTextAlign(TextAlignment align) = 0;
    virtual void TextOut(int x, int y, const std::string& text) = 0;
    virtual void MoveTo(int x, int y) = 0;
    virtual void LineTo(int x, int y) = 0;

    // Width and height of the text in the device's current font.
    virtual TextSize GetTextExtent(const std::string& text) = 0;
    virtual int PageWidth() = 0;  // HORZRES
    virtual int PageHeight() = 0; // VERTRES
};

} // namespace hb
