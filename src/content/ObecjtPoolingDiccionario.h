#pragma once
// One effect pool entry: the effect kind, the template of its objects and how many to make.

#include "content/TemplateRef.h"

struct ObecjtPoolingDiccionario {
    int tag = 0;
    TemplateRef prefap;
    int size = 0;
};
