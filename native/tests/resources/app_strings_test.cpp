/*
 * Checks the client's text resource strings/app_strings.json as the resource store serves it. The
 * raw bytes must be ASCII. The JSON must be an array of objects, each with a unique string area
 * and a non-empty string message. The set of areas must match exactly the keys the client asks
 * for, each message holding the placeholders its caller replaces. The fixture loads and parses the
 * file before each test.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/base/resource_store.h"

namespace {

// Every key the client asks for, with the placeholders its caller replaces.
const std::map<std::string, std::vector<std::string>>& expectedKeys() {
  // An immediately invoked lambda builds the map once, on the first call, and keeps it, so the
  // calls inside the loops below do not rebuild it.
  static const std::map<std::string, std::vector<std::string>> keys = [] {
    std::map<std::string, std::vector<std::string>> k;
    // Keys whose messages carry no placeholder; they map to an empty list, so only their presence
    // is checked.
    for (const char* plain :
         {// start-up, login, settings, chat, status lights, loop notices
          "login_information", "login_length_warning", "error_dialog_header", "about_app", "wallet_status_header",
          "wallet_status_ready", "wallet_status_syncing", "wallet_status_not_connected", "p2p_status_header",
          "p2p_status_ready", "p2p_status_not_connected", "wrong_passphrase_header", "wrong_passphrase_content",
          "empty_passphrase_header", "empty_passphrase_content", "chat_information", "restart_required_header",
          "restart_required_content", "levelup_header",
          // world map and control center
          "profession_unchanged_header", "profession_unchanged_text", "profession_changed_header",
          "research_center_required_header", "research_center_required_content", "battle_spoils_button",
          "battle_spoils_win", "battle_spoils_loose", "home_city_dialog_header", "home_city_dialog_message",
          "boat_repair_text", "boat_repair_header", "boat_repair_content", "add_factory_text", "add_mine_text",
          "add_research_text", "factory_upgrade_text", "factory_dismantle_text", "factory_cancel_work",
          "mine_upgrade_text", "mine_dismantle_text", "research_upgrade_text", "research_dismantle_text",
          "research_cancel_work", "add_facility_text", "upgrade_facility_text", "dismantle_facility_text",
          "assign_work_dialog_header", "assign_work_factory_text", "assign_work_research_text", "no_researchable_items",
          "no_selected_item_header", "no_selected_item_content", "boat_equip_header", "boat_equip_slot_header",
          "boat_equip_slot_message", "boat_equip_no_item_header", "boat_equip_no_weapon", "boat_equip_no_hull_plates",
          "boat_equip_no_expansion_plates", "boat_equip_no_engine", "no_vehicles", "no_filtered_vehicles",
          "ship_auto_route", "ship_random_route",
          // inventory, achievements and fishing
          "inventory_info_bar", "achievement_info_bar", "drop_item_dialog_header", "recycle_dialog_header",
          "inv_equip_dialog_header", "meld_dialog_header", "meld_options_dialog_header", "meld_options_dialog_line1",
          "autorelease_header", "autorelease_content", "inventory_transfer_header", "inventory_transfer_help",
          "inventory_transfer_no_item", "inventory_transfer_no_space", "inventory_transfer_quantity",
          "release_quantity_header", "fishing_dialog_line1", "fishing_dialog_discard_line1", "inventory_full",
          "fish_dialog_no_fish_header", "fish_dialog_no_fish_message_line1", "fish_dialog_no_fish_message_line2",
          // market, shop and wallet
          "create_offer_dialog_header", "listing_header1", "listing_header2", "bidding_header1", "bidding_header2",
          "successful_listing", "successful_offering", "successful_action", "market_info_bar", "shop_info_bar",
          "market_buy_dialog_header_faucet", "market_buy_dialog_header_token", "market_buy_dialog_header_draft",
          "market_sell_dialog_header_token", "market_cancel_token_sell", "market_cancel_token_buy", "no_items_header",
          "no_items_content", "custom_token_header", "custom_token_content", "shop_order_total", "shop_network_fee",
          "shop_amount_to_pay", "shop_order_dialog_confirm", "shop_order_success_header", "shop_order_success_message",
          "empty_cart_header", "empty_cart_content", "transaction_success", "empty_table_header", "wallet_info_bar",
          "wallet_scan_qr_dialog", "wallet_reinitialization", "select_token_transfer_header",
          "select_token_transfer_line1", "stock_event_header", "stock_event_message", "draft_win_header",
          "gtf_slp_header", "received_slp_header", "listing_close_header", "listing_cancel_header",
          "bidding_cancel_header", "bidding_close_header", "bid_bought_header"}) {
      k[plain] = {};
    }
    // Placeholder spellings differ from key to key (#TIER#, %s, $location, #dmg), and each one is
    // matched literally as written here.
    k["levelup_content"] = {"#TIER#"};
    k["profession_changed_text"] = {"#PROFESSION#"};
    k["battle_aftermath_header"] = {"%s"};
    k["boat_embark_text"] = {"$location"};
    k["boat_repair_pay_text"] = {"#dmg", "#price"};
    k["custom_token_price"] = {"#p"};
    k["draft_win_message"] = {"#AMOUNT#", "#TYPE#"};
    k["gtf_slp_content"] = {"#NAME#"};
    k["received_slp_content"] = {"#NAME#"};
    // All five order notices share the same two placeholders.
    for (const char* orderText : {"listing_close_content", "listing_cancel_content", "bidding_cancel_content",
                                  "bidding_close_content", "bid_bought_content"}) {
      k[orderText] = {"%a", "%q"};
    }
    return k;
  }();
  return keys;
}

class AppStrings : public ::testing::Test {
 protected:
  // A fatal ASSERT failure inside SetUp skips the test body, so the bodies can use m_bytes and
  // m_json without further checks.
  void SetUp() override {
    const auto bytes = bcr::resources::find("strings/app_strings.json");
    ASSERT_TRUE(bytes.has_value());
    m_bytes = std::string(*bytes);
    // nlohmann::json::parse throws on malformed text, and the uncaught exception fails the test.
    m_json = nlohmann::json::parse(m_bytes);
  }
  // The raw text is kept for the byte-level ASCII scan; the parsed form serves the structure
  // checks.
  std::string m_bytes;
  nlohmann::json m_json;
};

TEST_F(AppStrings, AreAsciiOnly) {
  for (std::size_t i = 0; i < m_bytes.size(); ++i) {
    const auto byte = static_cast<unsigned char>(m_bytes[i]);
    // ASSERT rather than EXPECT: the first non-ASCII byte stops the scan, so one offset is
    // reported instead of one failure per byte.
    ASSERT_LT(byte, 0x80) << "non-ASCII byte at offset " << i;
  }
}

TEST_F(AppStrings, AreAListOfAreaAndMessageTexts) {
  ASSERT_TRUE(m_json.is_array());
  std::set<std::string> areas;
  for (const auto& entry : m_json) {
    ASSERT_TRUE(entry.is_object()) << entry.dump();
    ASSERT_TRUE(entry.contains("area") && entry["area"].is_string()) << entry.dump();
    ASSERT_TRUE(entry.contains("message") && entry["message"].is_string()) << entry.dump();
    EXPECT_FALSE(entry["message"].get<std::string>().empty()) << entry.dump();
    // insert sets .second to false when the area is already present, which flags a duplicate key.
    EXPECT_TRUE(areas.insert(entry["area"].get<std::string>()).second) << "twice: " << entry["area"];
  }
}

TEST_F(AppStrings, HoldEveryKeyTheClientAsksForWithItsPlaceholders) {
  std::map<std::string, std::string> messages;
  // at throws when an entry lacks area or message. A repeated area would overwrite the earlier
  // message here, which the previous test catches.
  for (const auto& entry : m_json) messages[entry.at("area").get<std::string>()] = entry.at("message");
  // The map collapses a key listed twice, so pinning the count at 145 catches both a dropped key
  // and an accidental duplicate in the lists above.
  EXPECT_EQ(expectedKeys().size(), 145u);
  for (const auto& [key, placeholders] : expectedKeys()) {
    const auto found = messages.find(key);
    ASSERT_NE(found, messages.end()) << "missing key " << key;
    for (const std::string& placeholder : placeholders) {
      // A plain substring search: the placeholder may sit anywhere in the message.
      EXPECT_NE(found->second.find(placeholder), std::string::npos) << key << " lacks " << placeholder;
    }
  }
  // The reverse direction: every key in the file must be one the client asks for, so the file and
  // the list match both ways.
  for (const auto& [key, message] : messages) {
    EXPECT_TRUE(expectedKeys().count(key)) << "key nobody asks for: " << key;
  }
}

}  // namespace
