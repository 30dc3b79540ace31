/*
 * Reads files in an old binary format and compares what they convert to with recorded JSON, then
 * feeds the reader hand-built byte streams, both sound and broken. The recorded half chooses a
 * record type by each entry's loadAs and converts the loaded record to its current counterpart.
 * The other half joins small byte builders into a stream, writes it to a temporary folder and
 * compares the load status and the number of logged errors. It fixes the line between Corrupt,
 * which logs nothing, and Failed, which logs one error.
 */
#include <gmock/gmock.h>

#include "core/json/Record.h"
#include "legacy/OldBinaryProvider.h"
#include "legacy/OldRecords.h"
#include "support/LogCapture.h"
#include "support/TestFiles.h"

using enum LegacyLoadStatus;
using nlohmann::json;

namespace {

template <class T>
T Expected(const json& expected) {
    return *FromJson<T>(expected.dump());
}

TEST(OldSavesTest, EveryRecordedFileLoadsAndConvertsAsExpected) {
    const OldBinaryProvider saves(TestData("conformance/legacy"));
    for (const json& entry : json::parse(*Files::Read(TestData("conformance/legacy/expected.json")))) {
        SCOPED_TRACE(entry["key"]);
        const auto load = [&]<class T>(std::optional<T> record) {
            // The empty optional passed in only chooses the record type. Whatever is not Loaded
            // must be Corrupt here, so no recorded file may end in Failed.
            EXPECT_EQ(saves.TryLoad(entry["key"], record), entry["status"][0] == "Loaded" ? Loaded : Corrupt);
            return record;
        };
        if (entry["loadAs"] == "money") {
            EXPECT_EQ(load(std::optional<OldMoneyData>())->ToMoneyData(), Expected<MoneyData>(entry["money"]));
        } else if (entry["loadAs"] == "settings") {
            EXPECT_EQ(load(std::optional<OldSettingsData>())->ToSettingsData(),
                      Expected<SettingsData>(entry["settings"]));
        } else if (entry["loadAs"] == "custom") {
            const OldCustomData old = *load(std::optional<OldCustomData>());
            EXPECT_EQ(old.ToCosmeticInventories(), Expected<CosmeticInventories>(entry["inventories"]));
            EXPECT_EQ(old.ToCharacterSelection(old.ToCosmeticInventories()),
                      Expected<CharacterSelection>(entry["selection"]));
        } else if (const auto old = load(std::optional<OldLevelData>()); old && entry["converts"]) {
            EXPECT_EQ(old->ToLevelData(), Expected<LevelData>(entry["level"]));
        } else if (old) {
            EXPECT_THROW(old->ToLevelData(), std::runtime_error);
        }
    }
}

std::string Int(int32_t value) {
    return {reinterpret_cast<const char*>(&value), sizeof value};
}

std::string Text(const std::string& text) {
    // The length takes a single byte, which matches .NET's variable-length prefix only up to 127
    // bytes.
    return static_cast<char>(text.size()) + text;
}

const std::string Header = '\0' + Int(1) + Int(-1) + Int(1) + Int(0);
const std::string End = "\x0B";

/// Object `id`: a class whose one member is a record.
std::string Class(int id, const std::string& name, const std::string& member) {
    return '\x04' + Int(id) + Text(name) + Int(1) + Text(member) + '\x02';
}

// The list takes id 2 and its array id 3, so the object around it needs another id. The array
// holds one number whatever the size says: IntList(2) claims two items and has one. The byte
// string with a zero in it needs its explicit length of 4, or it would end at that zero.
std::string IntList(int size) {
    return '\x04' + Int(2) + Text("System.Collections.Generic.List`1[[System.Int32, x]]") + Int(2) + Text("_items") +
           Text("_size") + std::string("\x07\0\x08\x08", 4) + '\x0F' + Int(3) + Int(1) + '\x08' + Int(7) + Int(size);
}

TEST(OldSavesTest, OnlyWhatCanNeverBeReadCountsAsCorrupt) {
    const std::string custom = Header + Class(1, "CustomData", "MHatUnlocks");
    std::string nested = Header;
    // Each object holds the next, 19999 deep, and no end follows. The reader must give up on the
    // depth before it meets the missing end, which alone would be Corrupt.
    for (int id = 1; id < 20000; ++id) nested += '\x10' + Int(id) + Int(1);

    const std::tuple<const char*, std::string, LegacyLoadStatus> cases[] = {
        {"a sound list", custom + IntList(1) + End, Loaded},
        {"a circle in a member that is ignored", Header + Class(1, "CustomData", "self") + '\x09' + Int(1) + End,
         Loaded},
        {"text", R"({"moneyAmount": 5, "regrabsCount": 1})", Corrupt},
        {"no end", custom + IntList(1), Corrupt},
        {"more numbers than bytes", custom + '\x0F' + Int(2) + Int(INT32_MAX) + '\x08' + End, Corrupt},
        {"a huge run of nulls", custom + '\x10' + Int(2) + Int(INT32_MAX) + '\x0E' + Int(INT32_MAX) + End, Failed},
        {"a list beyond its items", custom + IntList(2) + End, Failed},
        {"a dangling reference", custom + '\x09' + Int(9) + End, Failed},
        {"a circle", custom + '\x09' + Int(1) + End, Failed},
        {"deep nesting", nested, Failed},
        {"an unknown class", Header + Class(1, "System.Diagnostics.Process", "x") + '\x0A' + End, Failed},
        {"another record", Header + Class(1, "MoneyData", "x") + '\x0A' + End, Failed},
        {"an unknown kind of record", Header + '\x15' + End, Failed},
    };
    const TemporaryFolder folder;
    for (const auto& [what, bytes, status] : cases) {
        // A new capture for each case keeps an error of one case out of the next one's count.
        const LogCapture log;
        Files::Write(folder / "Saves/customData", bytes);
        std::optional<OldCustomData> record;
        EXPECT_EQ(OldBinaryProvider(folder.Path()).TryLoad("customData", record), status) << what;
        EXPECT_EQ(log.errors.size(), status == Failed ? 1u : 0u) << what;
    }
}

}  // namespace
