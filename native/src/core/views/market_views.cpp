#include "core/views/market_views.h"

#include "core/base/text_rules.h"
#include "core/model/catalogue.h"
#include "core/model/store_rules.h"
#include "core/records/market_records.h"
#include "core/records/shop_records.h"
#include "core/views/view_state.h"

namespace bcr::views {

std::string market(const std::string& location) {
  return withStateAt([&](const GameState& s, std::int64_t now) {
    const std::string code = location.empty() ? s.home : location;
    if (!stores::isMarketLocation(code)) {
      // No market there: an empty view, which names a place only when its
      // name is text (the view is read unguarded, so it is never an error).
      const std::string named = text::isValidUtf8(code) ? code : std::string();
      return Json{{"locationCode", named}, {"locationLabel", catalogue::locationLabel(named)}, {"items", Json::array()}}
          .dump();
    }
    return records::marketView(s, code, now).dump();
  });
}

std::string marketItems(const std::string& location, const std::string& asset) {
  return withState([&](const GameState& s) {
    const auto list = records::marketItems(s, location.empty() ? s.home : location, asset);
    return list ? list->dump() : std::string("null");
  });
}

std::string shopOffer(Offer offer) {
  return withState([&](const GameState& s) {
    const auto record = records::shopOffer(s, offer);
    return record ? record->dump() : std::string();
  });
}

std::string shop() {
  return withState([](const GameState& s) { return records::shop(s).dump(); });
}

}  // namespace bcr::views
