#pragma once

#include <string_view>

// Each raises the hub's event for a kind of ad. Any other name raises none.

void RaiseAdLoaded(std::string_view adType);
void RaiseAdShown(std::string_view adType);
void RaiseAdClosed(std::string_view adType);
