#pragma once

#include <string>

class Configuration;
class HostSession;

// An option page as text, the way the options dialog would show it for one
// configuration. Controls in template order, one per line:
//   -- Group --            a group box
//   Caption                a label
//   [x] Text / [ ] Text    a check box
//   (o) Text / ( ) Text    a radio button; one without a label shows its
//                          choice number, "#1"
//   [Selected v]           a combo box; with items, every item below it,
//                          "*" before the selected one
//   [Text]                 an edit field; a multi-line one shows "| line" rows
//   <Text>                 a button
// Line breaks within a label show as one blank; a label without text is left
// out. A line is followed by "{OptionName}" for a control that holds an
// option's value and "(disabled)" for a greyed-out control.
struct PageRenderOptions {
    bool items = false;  // list every item of combo boxes
};

// HostError for an unknown or ambiguous page (see OptionPages::Find).
std::string RenderPage(HostSession& session, Configuration& configuration, const std::string& pageName,
                       PageRenderOptions options = {});
