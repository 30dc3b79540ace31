// Renders the wardrobe's icons, and the shop's thumbnails of the hidden items. Run it from the project's root after
// changing an item or a print:
//
//     build/bin/make-icons tools/icons/shots.json assets
//
// For each kind of picture the list gives the camera, the pose, and the parts that the item is shown "on".

#include <set>

#include "Cutout.h"
#include "core/Files.h"
#include "core/image/ImageCodec.h"
#include "cosmetics/builder/CharacterBuilder.h"
#include "cosmetics/builder/CharacterSkeleton.h"
#include "cosmetics/builder/CosmeticIcons.h"
#include "cosmetics/builder/FigurePose.h"
#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/Skies.h"

namespace {

constexpr int IconSide = 160;
constexpr int ThumbnailSide = 480;
// Larger than either result, so that CutOut has pixels to average. A square of 800 photographed
// pixels gives 5 by 5 of them to each pixel of an icon.
constexpr int PhotographSide = 900;
constexpr float Quality = 88;
/// The body that is cut to show a country's print whole.
constexpr int TeamLeotard = 2;

// TakeItem picks a name by the category's number, so the order here has to follow the values of
// CharacterCategory.
constexpr std::array<std::string_view, AllCharacterCategories.size()> ShotNames{"hat", "head",     "body",
                                                                                "leg", "backpack", "grips"};

/// A skeleton to dress and photograph, for one picture.
class Dummy {
public:
    Dummy(CharacterBuilder& builder, Gender gender) : builder(builder), gender(gender) {}
    // The class holds the figure by reference, so it has to end it explicitly, or the figure would
    // outlast its picture.
    ~Dummy() { figure.Destroy(); }

    // The skin is worked out from a selection of this one item, so it does not take account of
    // what the figure already wears.
    void Wear(CharacterCategory category, const CosmeticItem& item, CharacterBuilder::Values values = {}) {
        const auto skin = builder.GetSkinToneAttribute({gender, {{category, item.index}}});
        builder.InstantiateCharacterCategory(item, values, figure, boneList, gender, category, skin);
    }

    void WearOutfit(std::vector<CharacterCategorySelection> entries) {
        builder.InstantiateCharacter({gender, std::move(entries)}, figure, boneList);
    }

    Bitmap Photograph(const ContentNode& shot) {
        // The parts named under "on" go on as items that have nothing but a part, after the caller
        // has dressed the figure. The pose follows once everything is on, and the camera comes
        // last.
        for (const ContentNode& part : shot.Items("on")) Wear({}, {.part = part.As<std::string>()});
        FigurePose{.armSpread = shot.Get("armSpread", 0.0f), .straddle = shot.Get("straddle", 0.0f)}.Strike(bones);
        return AddCamera(shot).RenderToBitmap({PhotographSide, PhotographSide});
    }

private:
    /// The sun stands over the camera's shoulder, from whichever side the picture is taken.
    Camera& AddCamera(const ContentNode& shot) {
        constexpr float Distance = 5;
        constexpr float SunOffset = 35;
        const Vector3 from = glm::normalize(shot["from"].As<Vector3>());
        // The bearing is 0 for a camera on the z axis and 90 for one on the x axis, which puts the
        // sun at 125. It is set on the sky in use, so a sky has to be shown before the first
        // picture.
        Environment::Current().skybox->properties.Set("_SunBearing",
                                                      glm::degrees(std::atan2(from.x, from.z)) + SunOffset);
        SceneObject& object = figure.CreateChild("Camera");
        // The camera looks back along the line on which it was moved away, so the point "look"
        // lands in the middle of the picture.
        object.SetPose(shot["look"].As<Vector3>() + from * Distance, Math::LookRotation(-from));
        auto& camera = object.Add<Camera>();
        camera.backdrop = Camera::Backdrop::Color;
        // Opens the angle just so far that "height" units fill the picture at the distance of the
        // point looked at. A height of 2 gives 2 * atan(0.2), about 22.6 degrees.
        camera.fieldOfView = 2 * glm::degrees(std::atan(shot["height"].As<float>() / (2 * Distance)));
        camera.shadowRadius = 0;
        return camera;
    }

    CharacterBuilder& builder;
    Gender gender;
    // Members are initialised in the order of their declaration, and these three depend on it: the
    // skeleton is built into the figure, and the list is gathered from the skeleton's root.
    SceneObject& figure = SceneObject::Create("Dummy");
    Bones bones = Skeleton::Build(figure);
    std::vector<SceneObject*> boneList = CharacterSkeleton::GetBonesFromRoot(bones[Bone::Root]);
};

// Walks the catalog and saves its pictures below the assets folder. Each picture gets a Dummy of
// its own, so no clothes, pose or camera carry over from the one before.
class Studio {
public:
    Studio(ContentNode shots, std::filesystem::path assets) : shots(std::move(shots)), assets(std::move(assets)) {}

    void TakeAll() {
        for (const CharacterDefinitionSO& definition : builder.Catalog().definitions) {
            TakeGender(definition.Gender);
            for (const CountryTextureSO& country : builder.Catalog().countryTextures) {
                TakeCountry(definition, country.CountryKey);
            }
            for (const CategoryDefinitionSO& category : definition.categories) {
                for (const CosmeticItem& item : category.items) {
                    // The two conditions are independent: a hidden item that names an icon gets
                    // both pictures.
                    if (!item.icon.empty()) TakeItem(definition.Gender, category.Category, item);
                    if (item.isHidden) TakeThumbnail(definition.Gender, category.Category, item);
                }
            }
        }
    }

private:
    void TakeGender(Gender gender) {
        Dummy dummy(builder, gender);
        dummy.WearOutfit({});
        SaveIcon(CosmeticIcons::NameOf(gender), dummy.Photograph(shots["gender"]));
    }

    void TakeCountry(const CharacterDefinitionSO& definition, const std::string& key) {
        constexpr auto Body = CharacterCategory::BODY;
        const CosmeticAttributeValue print{
            .key = CosmeticAttributeKey::CountryTexture, .type = CosmeticAttributeType::String, .stringValue = key};
        Dummy dummy(builder, definition.Gender);
        // The print is handed over as a pointer and a count of one, so it has to live until Wear
        // returns.
        dummy.Wear(Body, definition.GetCategoryDefinitionSO(Body).GetCosmeticItem(TeamLeotard), {&print, 1});
        SaveIcon(CosmeticIcons::NameOf(definition.Gender, key), dummy.Photograph(shots["body"]));
    }

    void TakeItem(Gender gender, CharacterCategory category, const CosmeticItem& item) {
        // The first item that names an icon is the one pictured. For later ones the insertion
        // fails, and they are passed over before a figure is built.
        if (!takenIcons.insert(item.icon).second) return;
        Dummy dummy(builder, gender);
        dummy.Wear(category, item);
        SaveIcon(item.icon, dummy.Photograph(shots[ShotNames[static_cast<size_t>(category)]]));
    }

    void TakeThumbnail(Gender gender, CharacterCategory category, const CosmeticItem& item) {
        Dummy dummy(builder, gender);
        // Unlike an icon, a thumbnail shows a whole outfit with the item selected in it. The
        // gender is part of the file's name, so `takenIcons` plays no part here.
        dummy.WearOutfit({{category, item.index}});
        Save(fmt::format("server/thumbnails/{}-{}.webp", item.icon, CosmeticIcons::NameOf(gender)),
             CutOut(dummy.Photograph(shots["thumbnails"][item.icon]), ThumbnailSide));
    }

    void SaveIcon(std::string_view name, const Bitmap& photograph) const {
        Save(CosmeticIcons::FileOf(name), CutOut(photograph, IconSide));
    }

    void Save(const std::string& file, const Bitmap& picture) const {
        // The names carry folders, such as server/thumbnails, which have to exist before the file
        // is written.
        std::filesystem::create_directories((assets / file).parent_path());
        Files::Write(assets / file, ImageCodec::EncodeWebP(picture, Quality));
    }

    ContentNode shots;
    std::filesystem::path assets;
    CharacterBuilder builder;
    std::set<std::string> takenIcons;  ///< The genders share some.
};

}  // namespace

int main(int argc, char** argv) try {
    if (argc != 3) throw std::invalid_argument("Give the list of shots and the assets folder");
    // The order matters: the window and the engine have to stand before Studio creates objects and
    // renders, and the sky before AddCamera turns its sun.
    const Window window({.windowless = true});
    const Engine engine;
    Skies::All().front().Show();
    Studio(ContentNode::Parse(Files::Read(argv[1]).value_or(""), argv[1]), argv[2]).TakeAll();
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
