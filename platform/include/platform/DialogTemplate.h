#pragma once

#include <string>
#include <vector>

// Static description of an option page, as a dialog template resource holds
// it: its controls in template order and the initial combo-box data.
enum class ControlKind {
    CheckBox,
    RadioButton,
    Edit,           // single-line edit
    MultiLineEdit,  // multi-line edit ("one per line" fields)
    ReadOnlyEdit,
    ComboBox,  // drop-down list
    ListBox,
    Label,
    GroupBox,
    Button,
    TabControl,
};

struct ControlTemplate {
    int id;
    ControlKind kind;
    std::string text;
};

struct ComboInitEntry {
    int controlId;
    std::string text;
};

struct DialogTemplate {
    std::string name;  // the name pages are registered under; empty for numbered templates
    int number = 0;    // the numeric identifier of numbered templates
    std::string title;
    int width = 251;
    int height = 158;
    std::vector<ControlTemplate> controls;
    std::vector<ComboInitEntry> comboData;
};
