/*
 * Stores an option text in XML as one "state" entry per line and in binary as a version byte plus
 * a string, refuses a typed text on a page, and splits TAB-joined values. Load rejoins lines with
 * CR LF, so a text saved with bare LF comes back with CR LF.
 */
#include "options/EditText.h"

#include "options/StoredValue.h"
#include "platform/Hostkit.h"

namespace edittext {

void Save(QvXmlNode node, const CString& text) {
    const std::string& value = text.str();
    // A text without line breaks, the empty text included, becomes exactly one entry.
    if (value.find_first_of("\r\n") == std::string::npos) {
        node.AddValue("state", text);
        return;
    }
    size_t pos = 0;
    while (pos < value.size()) {
        size_t end = value.find_first_of("\r\n", pos);
        if (end == std::string::npos) end = value.size();
        node.AddValue("state", value.substr(pos, end - pos).c_str());
        // The whole run of CR and LF is skipped: "a\r\n\r\nb" gives "a" and "b", and a trailing
        // break ends the loop.
        pos = value.find_first_not_of("\r\n", end);
        if (pos == std::string::npos) break;
    }
}

CString Load(QvXmlNode node) {
    CString text;
    bool first = true;
    for (const CString& line : node.GetMultiValue("state")) {
        if (!first) text += "\r\n";
        text += line;
        first = false;
    }
    return text;
}

void WriteRecord(CGuByteStream& stream, const CString& text) {
    // Version byte 1 is what ReadRecord consumes through stored::ReadRecordVersion before the
    // string.
    stream.Write8(1);
    stream.WriteString(text);
}

CString ReadRecord(CGuByteStream& stream) {
    stored::ReadRecordVersion(stream);
    return stream.ReadString();
}

void Refuse(PageWindow& page, int controlId, const CString& message) {
    AfxMessageBox(message);
    page.SetFocus(controlId);
    if (DialogItem* edit = page.GetDlgItem(controlId)) {
        edit->SetSel(0, -1);
        edit->ScrollCaret();
    }
}

CString InternalPart(const CString& value) {
    // Only the first TAB splits: "a\tb\tc" gives internal "a" and display "b\tc".
    int tab = value.Find('\t');
    return tab < 0 ? value : value.Left(tab);
}

CString DisplayPart(const CString& value) {
    int tab = value.Find('\t');
    return tab < 0 ? value : value.Mid(tab + 1);
}

}  // namespace edittext
