/*
 * Lists what the user interface shows at the moment, with texts and visible rectangles, and finds
 * the point at which a control can be tapped by its name or text. It reads the state of the last
 * layout through the `UiSystem`.
 */
#include "engine/ui/VisibleWidgets.h"

#include <stdexcept>

#include "engine/ui/UiSystem.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/controls/TextField.h"

namespace {

const Label* ShownText(const SceneObject& object) {
    const Label* label = object.Get<Label>();
    const bool isShown = label && label->IsEnabled() && label->alpha > 0 && label->color.a > 0;
    return isShown && !label->IsIcon() && !label->Text().empty() ? label : nullptr;
}

std::string FirstTextIn(const SceneObject& object) {
    // What a field contains goes before any label on it or inside it.
    if (const auto* field = object.Get<TextField>(); field && !field->Text().empty()) return field->Text();
    if (const Label* label = ShownText(object)) return label->Text();
    for (const SceneObject* child : object.Children()) {
        // A control further in is listed with its own text, which should not name the outer one as
        // well.
        if (!Canvas::WidgetOn(*child) || child->Get<Control>()) continue;
        if (std::string text = FirstTextIn(*child); !text.empty()) return text;
    }
    return {};
}

}  // namespace

std::vector<VisibleWidget> VisibleWidgets::List() {
    std::vector<VisibleWidget> widgets;
    UiSystem::Current().ForEachWidget([&](const RectTransform& widget) {
        const UiRect rect = widget.ScreenRect().Intersection(widget.Clip());
        if (rect.IsEmpty()) return;
        const SceneObject& object = widget.Object();
        if (Control* control = object.Get<Control>(); control && control->IsEnabled()) {
            const auto* field = object.Get<TextField>();
            // A scroll view gets no text, as it would otherwise take the first one of its content.
            widgets.push_back({object.name, object.Get<ScrollView>() ? "" : FirstTextIn(object), control, rect,
                               field && field->Line().IsCutShort()});
        } else if (const Label* label = ShownText(object)) {
            // A label inside a control is listed too, without a control: a button with "Play" on a
            // child gives two entries with that text.
            widgets.push_back({object.name, label->Text(), nullptr, rect, label->IsCutShort()});
        }
    });
    return widgets;
}

Vector2 VisibleWidgets::PointToTap(std::string_view label) {
    bool isCovered = false;
    for (const VisibleWidget& widget : List()) {
        if (!widget.control || (widget.name != label && widget.text != label)) continue;
        // The center of the visible part must lead back to this very control. If something lies
        // over it, the search goes on, since a later match may be free.
        if (UiSystem::Current().Pointers().ControlAt(widget.rect.Center()) == widget.control) {
            return widget.rect.Center();
        }
        isCovered = true;
    }
    throw std::runtime_error(isCovered ? fmt::format("The control \"{}\" is covered", label)
                                       : fmt::format("There is no control \"{}\"", label));
}
