#pragma once

#include <vector>

#include "platform/ByteStream.h"
#include "platform/CString.h"
#include "platform/PageWindow.h"
#include "platform/XmlNode.h"

// What the edit kinds share: the stored form of a possibly multi-line text
// and the refusal of a typed text on a page.
namespace edittext {

// One "state" entry per line; inner empty lines and trailing line breaks are
// not kept, a leading one is (as an empty first entry).
void Save(QvXmlNode node, const CString& text);
// All "state" entries joined with CR LF; none: the empty string.
CString Load(QvXmlNode node);

void WriteRecord(CGuByteStream& stream, const CString& text);
CString ReadRecord(CGuByteStream& stream);

// Shows a refused text's message and hands the control back to the user
// with its whole text selected.
void Refuse(PageWindow& page, int controlId, const CString& message);

// The part of an internal-text/display-text value before its first TAB,
// and the part shown (after the TAB, or all of it).
CString InternalPart(const CString& value);
CString DisplayPart(const CString& value);

}  // namespace edittext
