#pragma once
// The record of a category node (theScriptMgr::GetCategoryInfoPtr): its
// kind (a match category or not) and id.
#include <cstdint>

namespace native {

class CategoryInfo {
public:
    int GetType() const { return type; }  // GameDefine::CATEGORY_TYPE_*
    std::int64_t GetID() const { return id; }

    int type = 0;
    std::int64_t id = 0;
};

}  // namespace native
