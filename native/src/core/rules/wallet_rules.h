#pragma once

#include <string>

// The rules of the wallet: sending coins and tokens, and starting the wallet
// over. Each command runs under the core's lock, refuses with a sentence and
// changes nothing then, or commits its change and returns the answer text.
namespace bcr::rules::wallet {

std::string coinTransfer(const std::string& receiverAddress, const std::string& amountSat);  // M6
std::string tokenTransfer(const std::string& receiverAddress, const std::string& tokenId,
                          const std::string& quantity);  // M7
std::string reinitialize();                              // M12

}  // namespace bcr::rules::wallet
