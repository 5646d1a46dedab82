#pragma once

#include <string>

// The rules of the market and the shop: buying with ore, the shop's orders,
// token sales and bids, and custom tokens. Each command runs under the core's
// lock, refuses with a sentence and changes nothing then, or commits its
// change and returns the answer text.
namespace bcr::rules::market {

std::string buyItemWithOre(const std::string& itemCode);                             // M22
std::string newShopOrder();                                                          // M23
std::string addOrderItem(const std::string& itemCode, const std::string& quantity);  // M24
std::string removeOrderItem(const std::string& itemCode);                            // M25
std::string confirmOrder();                                                          // M26

std::string submitTokenSell(const std::string& location, const std::string& assetCode, const std::string& quantity,
                            const std::string& price);            // M48
std::string submitTokenSellCancel(const std::string& listingId);  // M49
std::string submitTokenBuy(const std::string& location, const std::string& assetCode, const std::string& quantity,
                           const std::string& price);             // M50
std::string submitTokenBuyCancel(const std::string& bidId);       // M51
std::string submitTokenSellAccept(const std::string& listingId);  // M52
std::string submitTokenBuyAccept(const std::string& bidId);       // M53
std::string confirm();                                            // M54

std::string makeCustomToken(const std::string& ticker, const std::string& name, const std::string& url,
                            const std::string& supply, const std::string& description,
                            const std::string& awardSat);  // M93
std::string confirmCustomToken();                          // M93c

}  // namespace bcr::rules::market
