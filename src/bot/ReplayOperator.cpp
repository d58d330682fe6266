/*
 * Repeats a frame's recorded interface operations in two passes: Take stores them and runs those
 * of the Between phase, and FrameStep later runs those of the Systems phase from the same list.
 * Each operation finds its control by path and counts as either operated or missed.
 */
#include "bot/ReplayOperator.h"

#include <algorithm>

#include "bot/ControlPath.h"
#include "platform/core/GameObject.h"
#include "platform/log/Debug.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Slider.h"

namespace {

// "BtnNext" of "Canvas/Panel/BtnNext#2".
std::string_view LastName(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    return name.substr(0, name.find('#'));
}

}  // namespace

void ReplayOperator::Take(std::vector<ReplayOperation> operations) {
    // Replaces the list even when the new one is empty; otherwise the next FrameStep would run the
    // previous frame's operations again.
    pending_ = std::move(operations);
    Run(engine::Engine::Phase::Between);
}

void ReplayOperator::FrameStep(double /*realSeconds*/) { Run(engine::Engine::Phase::Systems); }

void ReplayOperator::Run(engine::Engine::Phase phase) {
    for (const ReplayOperation& operation : pending_) {
        if (operation.phase == phase) Do(operation);
    }
}

void ReplayOperator::Do(const ReplayOperation& operation) {
    using Kind = engine::UiOperation::Kind;
    engine::GameObject* object = ControlPath::Find(operation.control);
    // Stays false when the object is not found, lacks the component the operation needs, or the
    // component's own call returns false; all three count as missed.
    bool done = false;
    if (object != nullptr) {
        switch (operation.kind) {
            case Kind::Click:
                if (auto* button = object->GetComponent<engine::Button>()) done = button->Click();
                break;
            case Kind::Slide:
                if (auto* slider = object->GetComponent<engine::Slider>()) done = slider->Slide(operation.value);
                break;
            case Kind::Edit:
                if (auto* field = object->GetComponent<engine::InputField>()) done = field->Edit(operation.text);
                break;
            case Kind::Submit:
                if (auto* field = object->GetComponent<engine::InputField>()) done = field->Submit();
                break;
        }
    }
    if (!done) {
        ++missed_;
        engine::Debug::LogWarning("replay: {} could not be operated", operation.control);
        return;
    }
    // Stored without path or number, so "Canvas/Panel/BtnNext#2" answers to Operated("BtnNext").
    operated_.emplace_back(LastName(operation.control));
}

bool ReplayOperator::Operated(std::string_view name) const {
    return std::find(operated_.begin(), operated_.end(), name) != operated_.end();
}
