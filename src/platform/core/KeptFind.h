#pragma once
// KeptFind: the answer of one search of the scene, by name or by tag, for code that asks the
// same question every frame. It is asked again only once the search mark has moved: until then
// no object can have been made, deleted, switched on or off, renamed or retagged, so the
// search would answer as before.

#include <cstdint>
#include <string>
#include <utility>

#include "platform/core/GameObject.h"

namespace engine {

class KeptFind {
public:
    enum class By { kName, kTag };

    KeptFind(By by, std::string text) : by_(by), text_(std::move(text)) {}

    GameObject* Get() const {
        if (mark_ != Object::searchMark()) {
            found_ = by_ == By::kName ? GameObject::Find(text_) : GameObject::FindWithTag(text_);
            mark_ = Object::searchMark();
        }
        return found_.Get();
    }

private:
    By by_;
    std::string text_;
    mutable Ref<GameObject> found_;
    mutable std::uint64_t mark_ = 0;
};

}  // namespace engine
