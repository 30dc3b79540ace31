/*
 * Makes a file name from any text, and tells whether a name holds a separator, a null or the
 * parent folder.
 */
#include "storage/FileNames.h"

#include <algorithm>
#include <array>

#include "core/Unicode.h"

using namespace std::string_view_literals;

namespace {

// The sv suffix keeps the leading null in the set; a plain C string would end there.
constexpr auto Unwanted = "\0?@#$*()[]{}\\/|<>:"sv;
constexpr std::array DeviceNames{"con"sv, "prn"sv, "aux"sv, "nul"sv, "com1"sv, "lpt1"sv};

std::string ReplaceUnwanted(std::string_view name) {
    // A name of dots alone gives npos + 1 = 0, so all of them count as trailing. "a?*b.." becomes
    // "a_b_".
    const size_t trailingDots = name.find_last_not_of('.') + 1;
    std::string result;
    bool inRun = false;
    for (size_t i = 0; i < name.size(); ++i) {
        const bool unwanted = i >= trailingDots || Unwanted.find(name[i]) != std::string_view::npos;
        if (!unwanted || !inRun) result += unwanted ? '_' : name[i];
        inRun = unwanted;
    }
    return result;
}

}  // namespace

std::string SanitizeFileName(std::string_view name) {
    const std::string result = Unicode::Trim(ReplaceUnwanted(name));
    if (std::ranges::count(DeviceNames, Unicode::FoldCase(result)) > 0) return "_" + result;
    return result.empty() ? "untitled" : result;
}

bool CanLeaveFolder(std::string_view name) {
    return name == ".." || name.find_first_of("\0/\\"sv) != std::string_view::npos;
}
