#include "DocumentKeySets.h"

const DocumentKeySets &DocumentKeySets::instance() {
    static const DocumentKeySets all;
    return all;
}
