#pragma once
// An object template named by content; `desc` points into the catalogue's templates after
// loading, and the game's start-up resolves `tmpl` to the engine template built from it.

#include <string>

#include "content/TemplateDesc.h"

namespace eng {
struct ObjectTemplate;
}

struct TemplateRef {
    std::string name;
    const TemplateDesc* desc = nullptr;
    const eng::ObjectTemplate* tmpl = nullptr;
};
