#pragma once
// Structural checks of object templates: every component type and parameter is known, values
// have the kind the parameter takes, required parameters are there, and every name a parameter
// gives (picture, sound, material, frame set) exists. Also the checks of what each role
// (block, enemy, tank, button, effect...) needs.

#include <string>
#include <vector>

#include "content/AssetFiles.h"
#include "content/ComponentRegistry.h"
#include "content/ContenedorDatos.h"

void ValidateTemplate(const TemplateDesc& t, const std::string& path, const ContenedorDatos& c,
                      const AssetFiles& files, const ComponentRegistry& registry);

// Faults unless the template (its root object, or with `inChildren` some child) has every one
// of `types`.
void RequireComponents(const TemplateDesc& t, const std::string& path,
                       const std::vector<std::string>& types, bool inChildren = false);

// The child of `t` that the game finds by `name`; faults at `path` unless there is one, with a
// `type` component when one is named.
const TemplateDesc& RequireChild(const TemplateDesc& t, const std::string& path,
                                 const std::string& name, const std::string& type = {});

// Faults at `path` unless `t` has, for each effect the frame set `setName` bursts, the child of
// that name with a ParticleSystem: the frames are played on objects of `t`.
void RequireBursts(const TemplateDesc& t, const std::string& path, const std::string& setName,
                   const FondosSo& set);
