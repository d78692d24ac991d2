#pragma once

#include "tools/assets/Jobs.h"

namespace assets {

/// Writes the pictures of the cross-promotion screen: a card for each game, the store badges and the
/// close button.
bool MakePromotion(const Folders& folders);

}  // namespace assets
