#pragma once
// A print device that records every call, with a page of 66 lines of "M"
// by default; the abort check runs at the end of every page, as a spooler
// runs it.

#include "platform/printing/PrintDevice.h"

#include <string>
#include <vector>

namespace hb::test {

struct PrintCall {
    PrintCall(std::string op_, int x_ = 0, int y_ = 0, std::string text_ = {})
        : op(std::move(op_)), x(x_), y(y_), text(std::move(text_))
    {
    }
    std::string op;   // "StartDoc", "StartPage", "EndPage", "EndDoc", "Align", "TextOut", "MoveTo", "LineTo"
    int x = 0;
    int y = 0;
    std::string text; // document name, text, or "L"/"R" for Align
};

class RecordingPrintDevice : public PrintDevice {
public:
    static constexpr int kCx = 10;
    static constexpr int kCy = 20;

    std::vector<PrintCall> calls;
    int width = 800;
    int height = 66 * kCy;
    int startDocResult = 1;
    bool abortInstallable = true;
    std::function<bool()> abortProc;
    // Where the calls are kept when the device is destroyed, for a device
    // owned by the print job.
    std::vector<PrintCall>* keepCalls = nullptr;

    RecordingPrintDevice() = default;
    RecordingPrintDevice(const RecordingPrintDevice&) = delete;
    RecordingPrintDevice& operator=(const RecordingPrintDevice&) = delete;
    ~RecordingPrintDevice() override
    {
        if (keepCalls)
            *keepCalls = calls;
    }

    bool SetAbortProc(std::function<bool()> proc) override
    {
        if (!abortInstallable)
            return false;
        abortProc = std::move(proc);
        return true;
    }
    int StartDoc(const std::string& name) override
    {
        calls.push_back({"StartDoc", 0, 0, name});
        return startDocResult;
    }
    void StartPage() override { calls.emplace_back("StartPage"); }
    void EndPage() override
    {
        calls.emplace_back("EndPage");
        if (abortProc)
            abortProc();
    }
    void EndDoc() override { calls.emplace_back("EndDoc"); }
    void SetTextAlign(TextAlignment align) override
    {
        calls.push_back({"Align", 0, 0, align == TextAlignment::Left ? "L" : "R"});
    }
    void TextOut(int x, int y, const std::string& text) override { calls.push_back({"TextOut", x, y, text}); }
    void MoveTo(int x, int y) override { calls.emplace_back("MoveTo", x, y); }
    void LineTo(int x, int y) override { calls.emplace_back("LineTo", x, y); }
    // Every character is as wide as "M".
    TextSize GetTextExtent(const std::string& text) override
    {
        return {static_cast<int>(text.size()) * kCx, kCy};
    }
    int PageWidth() override { return width; }
    int PageHeight() override { return height; }

    // The calls of one kind, in order.
    std::vector<PrintCall> Calls(const std::string& op) const
    {
        std::vector<PrintCall> found;
        for (const PrintCall& call : calls)
            if (call.op == op)
                found.push_back(call);
        return found;
    }
};

} // namespace hb::test
