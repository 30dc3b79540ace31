/*
 * Answers questions about old file names purely from the strings passed in.
 */
#include "storage/maps/BinaryMigration.h"

#include "core/Guid.h"
#include "core/TextShape.h"
#include "storage/FileNames.h"

bool BinaryMigration::IsGeneratedIdFileName(std::string_view name) {
    return IsGuid(name);
}

bool BinaryMigration::CanKeepLegacyMapId(std::string_view legacyMapId, const std::optional<std::string>& nameHoldingId,
                                         std::string_view filename) {
    return SanitizeFileName(legacyMapId) == legacyMapId && (!nameHoldingId || *nameHoldingId == filename);
}

std::string BinaryMigration::RemoveTimestampPrefix(std::string_view fileName) {
    constexpr std::string_view Prefix = "0000-00-00_00-00-00_";
    // "2021-03-04_10-20-30_Tower" gives "Tower"; a name that is nothing but the 20-character
    // prefix gives an empty text.
    return std::string(StartsWithShape(fileName, Prefix) ? fileName.substr(Prefix.size()) : fileName);
}
