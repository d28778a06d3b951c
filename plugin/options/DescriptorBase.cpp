/*
 * Holds the non-template parts of descriptors and value holders: finding a control among the
 * descriptor's ids, the stream header carrying the descriptor format, and enabling a run of
 * controls.
 */
#include "options/DescriptorBase.h"

#include <algorithm>
#include <string>

#include "options/StoredValue.h"

COHOptionDescriptorBase::COHOptionDescriptorBase(const char* name, int version, std::vector<int> controlIds)
    : name_(name), version_(version), controlIds_(std::move(controlIds)) {
    // A single id 0 declares a hidden option, like an empty list.
    if (controlIds_.size() == 1 && controlIds_.front() == 0) controlIds_.clear();
}

// A linear search over all ids, so label and group box ids count as owned as well. A hidden option
// owns none.
bool COHOptionDescriptorBase::OwnsControl(int controlId) const {
    return std::find(controlIds_.begin(), controlIds_.end(), controlId) != controlIds_.end();
}

void COHOptionDescriptorBase::WriteStreamHeader(CGuByteStream& stream) const {
    stored::WriteDescriptorFormat(stream);
}

// The format is read only when the header is present; an absent header is accepted without
// reading.
void COHOptionDescriptorBase::ReadStreamHeader(CGuByteStream& stream, bool present) {
    if (present) stored::ReadDescriptorFormat(stream, GetName());
}

// A from at or past the end of ids does nothing.
void COHOptionValueHolderBase::EnableControls(PageWindow& page, const std::vector<int>& ids, bool enable, size_t from) {
    for (size_t i = from; i < ids.size(); ++i) page.EnableDlgItem(ids[i], enable);
}
