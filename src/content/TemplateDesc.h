#pragma once
// An object template as data: which components an object has, their values, and the child
// objects beneath it. A factory turns it into live objects once the components exist.

#include <string>
#include <vector>

#include "content/ComponentDesc.h"
#include "engine/core/Math.h"

struct TemplateDesc {
    std::string name;
    std::string tag;
    eng::Vec3 position;   // local position; children use it, a root template is placed by code
    std::vector<ComponentDesc> components;
    std::vector<TemplateDesc> children;

    // The first component of this type on this object (children not searched), or null.
    const ComponentDesc* Find(const std::string& type) const {
        for (const auto& c : components) {
            if (c.type == type) return &c;
        }
        return nullptr;
    }
};
