#pragma once
// Writes a PackageDef as package text that reads back to an equal PackageDef (source line
// numbers aside). Every position and span is written out, so nothing depends on the reader's
// automatic layout.
#include <string>

#include "platform/package/package_model.h"

namespace platform {

std::string writePackage(const PackageDef& pkg);

}  // namespace platform
