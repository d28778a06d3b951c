#pragma once

#include <string>
#include <vector>

#include "platform/DialogTemplate.h"

class Configuration;
class HostSession;

// An option page the way the options dialog would show it for one
// configuration: its controls in template order with their state.
struct PageLine {
    std::string text;
    bool selected = false;  // combo boxes: the chosen item
    bool available = true;  // combo boxes: offered now
    bool checked = false;   // check lists
    bool enabled = true;    // check lists
};

struct PageControl {
    int id = 0;
    ControlKind kind = ControlKind::Label;
    std::string text;    // as ShownLabel gives it; an edit's text; a combo box's shown item
    std::string option;  // the option whose value the control holds, if any
    int choice = -1;     // radio buttons of an option: the choice number, as "#N" names it
    bool enabled = true;
    bool checked = false;         // check boxes and radio buttons
    std::vector<PageLine> lines;  // combo items (when asked for), check-list lines, multi-line rows
};

struct PageView {
    std::string name;  // the template's name
    std::string title;
    std::string owner;  // "general options", "ZASAVR assembler"
    std::string configuration;
    std::vector<PageControl> controls;
};

struct PageRenderOptions {
    bool items = false;  // every item of combo boxes, available or not
};

// HostError for an unknown or ambiguous page (see OptionPages::Find).
PageView ViewPage(HostSession& session, Configuration& configuration, const std::string& pageName,
                  PageRenderOptions options = {});

// A page as text, one control per line:
//   -- Group --            a group box
//   Caption                a label
//   [x] Text / [ ] Text    a check box
//   (o) Text / ( ) Text    a radio button; one without a label shows its
//                          choice number, "#1"
//   [Selected v]           a combo box; with items, every item below it,
//                          "*" before the selected one, "-" before one not offered now
//   [Text]                 an edit field; a multi-line one shows "| line" rows
//   <Text>                 a button
// Line breaks within a label show as one blank; a label without text is left
// out. A line is followed by "{OptionName}" for a control that holds an
// option's value (the name as `set` takes it) and "(disabled)" for a
// greyed-out control; the last line is the legend of these marks.
std::string RenderPage(const PageView& page);
std::string RenderPage(HostSession& session, Configuration& configuration, const std::string& pageName,
                       PageRenderOptions options = {});

extern const char* const kPageLegend;
