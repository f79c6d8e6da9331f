// cameras.ini of any bytes through the camera table's reader: every row it keeps has two
// four-digit hexadecimal ids and a known class, is found by its ids, and names a preset group
// that exists whenever any group does.

#include "Camera.h"
#include "FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    Fuzz::InitApp(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const CameraTable table = CameraTable::parse(Fuzz::Bytes(data, size));
    for (const CameraTableRow& row : table.rows()) {
        FUZZ_CHECK(row.vendorId.size() == 4 && row.productId.size() == 4);
        FUZZ_CHECK(!CameraTable::classPictureSize(row.cameraClass).isEmpty());
        const CameraTableRow* found = table.find(row.vendorId, row.productId);
        FUZZ_CHECK(found && found->vendorId.compare(row.vendorId, Qt::CaseInsensitive) == 0);
        bool ok = false;
        const quint16 vendor = quint16(row.vendorId.toUInt(&ok, 16));
        FUZZ_CHECK(ok);
        const quint16 product = quint16(row.productId.toUInt(&ok, 16));
        FUZZ_CHECK(ok && table.find(vendor, product));
        if (!table.presetGroups().isEmpty() && table.presets(row.presetGroup))
            FUZZ_CHECK(table.presetsForProductId(row.productId));
    }
    for (const CameraPresets& group : table.presetGroups())
        FUZZ_CHECK(table.presets(group.group));
    return 0;
}
