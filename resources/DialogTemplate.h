#pragma once
// Dialog templates as data: every control with its id, kind, text, position
// and size in dialog units. One builder turns a template into widgets; the
// Dialog base class takes its controls' initial state from it.

#include <string>
#include <string_view>
#include <vector>

namespace hb {

// Controls that code never addresses (plain labels) carry this id.
inline constexpr int kNoControlId = -1;

enum class ControlKind {
    Label,          // static text
    Edit,           // single-line edit field
    PushButton,
    DefaultButton,  // push button pressed by Enter
    CheckBox,
    RadioButton,
    GroupBox,
    ListBox,
};

enum class TextAlign { Left, Center, Right };

struct ControlTemplate {
    int id = kNoControlId;
    ControlKind kind = ControlKind::Label;
    std::string text;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    TextAlign align = TextAlign::Left;
    bool readOnly = false;   // an edit field that shows a value only
    bool disabled = false;   // grayed when the dialog opens
};

struct DialogTemplate {
    std::string name;        // resource name, e.g. "NEWPROJECT"
    std::string caption;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    int fontPoints = 8;      // 0: the system font
    std::string fontName = "MS Sans Serif";
    bool modal = true;       // false: a modeless window (shown while work goes on)
    std::vector<ControlTemplate> controls;

    // The control with this id, or nullptr.
    const ControlTemplate* FindControl(int id) const;
};

// Every dialog template of the program.
const std::vector<DialogTemplate>& DialogTemplates();

// The template with this resource name, or nullptr.
const DialogTemplate* FindDialogTemplate(std::string_view name);

} // namespace hb
