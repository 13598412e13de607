#pragma once

namespace zel {

// What the export writes beside a generated font's page.
enum class GpuExportBitmapFontMode { REGULAR_XML = 0, SERIALIZED_BITMAP_FONT = 1 };

}  // namespace zel
