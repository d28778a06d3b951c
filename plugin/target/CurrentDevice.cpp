/*
 * Turns the configuration's processor selection into a device record and keeps the last result for
 * the whole process, so repeated lookups of one code resolve only once.
 */
#include "target/CurrentDevice.h"

#include "devices/CoreVariants.h"
#include "devices/DeviceTable.h"
#include "devices/ProcessorList.h"
#include "target/TargetOptions.h"

namespace target {
using namespace devices;

namespace {

struct ResolvedProcessor {
    int code = -1;  // matches no choice, so the first call resolves
    DeviceRecord record = ResolveProcessorCode(-1);
};

ResolvedProcessor& Cache() {
    static ResolvedProcessor cache;
    return cache;
}

}  // namespace

int ProcessorCode(OptionContext& context) {
    return general::VariantProcessor.selectedId(context);
}

DeviceRecord ResolveProcessorCode(int code) {
    const ProcessorItem* item = FindProcessor(code);
    if (item == nullptr) return GenericRecord(0);
    // A generic choice's code is its core variant.
    if (item->key.empty()) return GenericRecord(item->code);
    return DeviceTable::find(item->key);
}

const DeviceRecord& CurrentDevice(OptionContext& context) {
    ResolvedProcessor& cache = Cache();
    const int code = ProcessorCode(context);
    // Example: two calls with code 5 resolve once; a later call with code 9 overwrites the same
    // object, so references handed out earlier then see the new record.
    if (code != cache.code) {
        cache.record = ResolveProcessorCode(code);
        cache.code = code;
    }
    return cache.record;
}

}  // namespace target
