/*
 * bcr_1_0: the BrineCrest game library.
 *
 * Every export takes NUL-terminated UTF-8 texts and returns one. Arguments are
 * read during the call only; a null argument reads as "". The returned text
 * belongs to the library: it lives in a buffer of the calling thread and stays
 * valid until that thread's next call into the library. Copy it at once; never
 * write or free it. Every export may be called from several threads at once.
 * No error crosses the boundary except as a result text.
 *
 * Result forms and their failure forms:
 *  - envelope: {"errorId":int,"errorDescription":text,"Content":text}; success
 *    when errorDescription is "". A failure carries a sentence for the player.
 *  - "OK", or else a non-empty error text that never begins with "{".
 *  - "TRUE", or else "FALSE".
 *  - a JSON view; a failure answers "ERROR: <reason>", which no JSON reader
 *    accepts, so the caller keeps what it had.
 *  - the "no data" words "null" and "" where an export says so.
 * Before a successful M14, everything but M13, M14, M90, M91, M92 and
 * M99 to M101 answers its failure form with the reason "Not logged in.".
 */
#ifndef BCR_1_0_H
#define BCR_1_0_H

#ifdef __cplusplus
extern "C" {
#endif

#define BCR_API __attribute__((visibility("default")))

/* M6 wCoinTransferTx: envelope. Sends coins. */
BCR_API const char* M6(const char* receiverAddress, const char* amountSat);
/* M7 wTokenTransferTx: envelope. Sends tokens. */
BCR_API const char* M7(const char* receiverAddress, const char* tokenId, const char* quantity);
/* M8 wGetCoinReceiveAddress: the current receive address, a CashAddr text. */
BCR_API const char* M8(void);
/* M10 wGetTokenBalance: "null" when no token is held, else a JSON list of TokenBalance. */
BCR_API const char* M10(void);
/* M11 wGetWalletView: JSON WalletData. */
BCR_API const char* M11(void);
/* M12 wReinitialize: "OK" or an error text. */
BCR_API const char* M12(void);
/* M13 aTestConnectionToDb: envelope; success when the passphrase opens the data and the saved game
 * reads back (any 6 to 256 characters on a first run). Data that cannot be used is refused with a
 * sentence naming the data folder and what to do. */
BCR_API const char* M13(const char* passphrase);
/* M14 aInitialize: envelope; creates the account on a first run (the user name is used only then:
 * 6 to 32 code points, something visible, no space at either end, no control or format character,
 * not a simulated player's name; each refusal has its own sentence), else logs in. The first loop
 * answer after it carries the newest stored lines of the main chat. */
BCR_API const char* M14(const char* passphrase, const char* userName);
/* M15 aLoop: envelope whose Content is the JSON text of ALoopContent; events are reported once. */
BCR_API const char* M15(void);
/* M16 getFightLogEntry: "" for an unknown fight, else JSON FightLogEntry. */
BCR_API const char* M16(const char* fightKey);
/* M17 dQueryDatabase: envelope whose Content is a JSON array of rows. Only the wallet-data read is
 * answered; the text is never run as SQL. */
BCR_API const char* M17(const char* query);
/* M19 aSendChatMessge: envelope whose Content is the message as stored (in the database, before the
 * answer). The sender is always the logged-in player; the line is not echoed in this session's loop
 * answers. */
BCR_API const char* M19(const char* message, const char* userName);
/* M20 aSetChatFilter: sets the chat room ("" = main chat). Result not meant to be read. */
BCR_API const char* M20(const char* room);
/* M21 sGetShopView: JSON ShopContent. */
BCR_API const char* M21(void);
/* M22 sBuyItemWithOre: "OK" or an error text. */
BCR_API const char* M22(const char* itemCode);
/* M23 sNewShopOrder: envelope whose Content is the JSON text of ShopCart. */
BCR_API const char* M23(void);
/* M24 sAddOrderItem: envelope whose Content is the JSON text of ShopCart. */
BCR_API const char* M24(const char* itemCode, const char* quantity);
/* M25 sRemoveOrderItem: envelope whose Content is the JSON text of ShopCart. */
BCR_API const char* M25(const char* itemCode);
/* M26 sConfirmOrder: envelope. */
BCR_API const char* M26(void);
/* M27 gSessionStart: "null", a JSON list of FishingContent, or an error envelope. */
BCR_API const char* M27(void);
/* M28 gGetInventoryView: JSON InventoryContent ("" = home location); "null" for a location without
 * a store. */
BCR_API const char* M28(const char* location);
/* M29 iDropItem: envelope. */
BCR_API const char* M29(const char* location, const char* assetCode, const char* quantity);
/* M30 mGetInventoryItemOptions: JSON InventoryItemOptions. */
BCR_API const char* M30(const char* location, const char* assetCode);
/* M31 gEquipCityInventoryBox: "OK" or an error text. */
BCR_API const char* M31(const char* location, const char* itemCode);
/* M32 getAutoReleaseSettings: JSON list of AutoReleaseData. */
BCR_API const char* M32(void);
/* M33 iSetAutoRelease. Result not meant to be read (still a valid pointer). */
BCR_API const char* M33(const char* assetCode);
/* M34 iUnSetAutoRelease. Result not meant to be read (still a valid pointer). */
BCR_API const char* M34(const char* assetCode);
/* M35 iHasInventoryItem: "TRUE" when the player owns the item, else "FALSE". */
BCR_API const char* M35(const char* itemCode);
/* M36 aGetPlayerID: the player id in decimal digits; "0" without a session. */
BCR_API const char* M36(void);
/* M37 iMeld: envelope whose Content is the JSON text of MeldInfoData. */
BCR_API const char* M37(const char* meldCode);
/* M38 iMeldConfirm: envelope. */
BCR_API const char* M38(const char* meldCode, const char* quantity);
/* M39 gSessionRemoveItem: envelope. */
BCR_API const char* M39(const char* eventId, const char* quantity);
/* M40 gRecycleInventoryItem: "OK" or an error text. */
BCR_API const char* M40(const char* location, const char* assetCode, const char* quantity);
/* M41 gTransferInventoryItem: "OK" or an error text. */
BCR_API const char* M41(const char* fromLocation, const char* toLocation, const char* assetCode, const char* quantity);
/* M42 gSessionEnd. Result not meant to be read. */
BCR_API const char* M42(void);
/* M43 mGetMarketView: JSON MarketView ("" = home location). */
BCR_API const char* M43(const char* location);
/* M44 mGetMarketItemsView: "null" or a JSON list of MarketItems. */
BCR_API const char* M44(const char* location, const char* assetCode);
/* M45 mGetGoldLotteryItemsView: "" or JSON ShopMarketItems. */
BCR_API const char* M45(void);
/* M46 mGetSilverLotteryItemsView: "" or JSON ShopMarketItems. */
BCR_API const char* M46(void);
/* M47 mGetStockItemsView: "" or JSON ShopMarketItems. */
BCR_API const char* M47(void);
/* M48 mSubmitTokenSell: envelope. */
BCR_API const char* M48(const char* location, const char* assetCode, const char* quantity, const char* price);
/* M49 mSubmitTokenSellCancel: envelope. */
BCR_API const char* M49(const char* listingId);
/* M50 mSubmitTokenBuy: envelope. */
BCR_API const char* M50(const char* location, const char* assetCode, const char* quantity, const char* price);
/* M51 mSubmitTokenBuyCancel: envelope. */
BCR_API const char* M51(const char* bidId);
/* M52 mSubmitTokenSellAccept: envelope whose Content is the JSON text of TokenSaleAcceptTx. */
BCR_API const char* M52(const char* listingId);
/* M53 mSubmitTokenBuyAccept: envelope whose Content is the JSON text of TokenSaleAcceptTx. */
BCR_API const char* M53(const char* bidId);
/* M54 mConfirm: envelope. */
BCR_API const char* M54(void);
/* M55 gSetHomeCity: "OK" or an error text. */
BCR_API const char* M55(const char* cityCode);
/* M56 gGetHomeCity: the home city code, "SAT-LAKE" while the player lives at the lake. */
BCR_API const char* M56(void);
/* M57 gIsWorldDirty: "TRUE" once after the world changed, else "FALSE". */
BCR_API const char* M57(void);
/* M58 gGetWorld: JSON WorldLoop. */
BCR_API const char* M58(void);
/* M59 gGetCityOptions: JSON CityOptions. */
BCR_API const char* M59(const char* cityCode);
/* M60 gGetFacilityOptions: JSON FacilityOptions. */
BCR_API const char* M60(const char* cityCode, const char* facilityType);
/* M61 gGetVehicleOptions: JSON VehicleOptions. */
BCR_API const char* M61(const char* vehicleCode);
/* M62 gAddFacility: "OK" or an error text. */
BCR_API const char* M62(const char* cityCode, const char* facilityType);
/* M63 gUpgradeFacility: "OK" or an error text. */
BCR_API const char* M63(const char* cityCode, const char* facilityType);
/* M64 gDismantleFacility: "OK" or an error text. */
BCR_API const char* M64(const char* cityCode, const char* facilityType);
/* M65 gGetAvailableResearchItems: JSON list of ResearchItems. */
BCR_API const char* M65(const char* cityCode);
/* M66 gGetAvailabeFactoryItems: JSON list of FactoryItems. */
BCR_API const char* M66(const char* cityCode);
/* M67 gSetAutoWork. Result not meant to be read. */
BCR_API const char* M67(const char* cityCode);
/* M68 gUnSetAutoWork. Result not meant to be read. */
BCR_API const char* M68(const char* cityCode);
/* M69 gSetFacilityWorkItem: "OK" or an error text. */
BCR_API const char* M69(const char* cityCode, const char* itemCode);
/* M70 gCancelFacilityWork: "OK" or an error text. */
BCR_API const char* M70(const char* cityCode, const char* facilityType);
/* M71 gEquipVehicleSlot: "OK" or an error text. */
BCR_API const char* M71(const char* vehicleCode, const char* slotType, const char* slotIndex, const char* itemCode);
/* M72 gUnEquipVehicleSlot: "OK" or an error text. */
BCR_API const char* M72(const char* vehicleCode, const char* slotType, const char* slotIndex, const char* itemCode);
/* M73 gStartVehicleRepair: "OK" or an error text. */
BCR_API const char* M73(const char* vehicleCode);
/* M74 getPriceForVehicleRepair: JSON VehicleRepairPrice beginning with "{", else an error text. */
BCR_API const char* M74(const char* vehicleCode);
/* M75 gStartPaidVehicleRepair: "OK" or an error text. */
BCR_API const char* M75(const char* vehicleCode);
/* M76 gSetEcoSystem: "1" lake, "2" sea. Result not meant to be read. */
BCR_API const char* M76(const char* ecoSystem);
/* M78 gBeginJourney: "OK" or an error text. */
BCR_API const char* M78(const char* vehicleCode, const char* destination);
/* M80 gSwitchProfession: "OK" or an error text. */
BCR_API const char* M80(const char* profession);
/* M81 gGetNewsFeed: "null" without a research centre, else JSON NewsFeed. */
BCR_API const char* M81(void);
/* M82 gGetInventoryCapacity: JSON InventoryCapacity; "null" for a location without a store. */
BCR_API const char* M82(const char* location);
/* M83 gGetInventoryOfWeaponEquipment: JSON AvailableEquipment. */
BCR_API const char* M83(const char* vehicleCode);
/* M84 gGetInventoryOfHullEquipment: JSON AvailableEquipment. */
BCR_API const char* M84(const char* vehicleCode);
/* M85 gGetInventoryOfCargoEquipment: JSON AvailableEquipment. */
BCR_API const char* M85(const char* vehicleCode);
/* M86 gGetInventoryOfEngineEquipment: JSON AvailableEquipment. */
BCR_API const char* M86(const char* vehicleCode);
/* M87 gLoadVehicle: JSON of one vehicle. */
BCR_API const char* M87(const char* vehicleCode);
/* M88 gGetPlayerAchivementView: JSON list of AchievementData. */
BCR_API const char* M88(void);
/* M89 iGetMeldView: JSON list of MeldContent. */
BCR_API const char* M89(void);
/* M90 isFirstRun: "TRUE" while no account exists, else "FALSE" (also when the data cannot be read,
 * so that M13 says why). */
BCR_API const char* M90(void);
/* M91 getImageResource / getJsonResource: standard Base64 of the resource bytes; "" for an unknown
 * or refused path. */
BCR_API const char* M91(const char* path);
/* M92 getAppVersionString: the version text, e.g. "BrineCrest 1.0.0". */
BCR_API const char* M92(void);
/* M93 makeCustomToken: JSON object beginning with "{" (with TotalCost), else an error text. */
BCR_API const char* M93(const char* ticker, const char* name, const char* url, const char* supply,
                        const char* description, const char* awardSat);
/* M94 testPassphrase: "TRUE" when it is the player's passphrase; opens the wallet read of M17 for a
 * short while. */
BCR_API const char* M94(const char* passphrase);
/* M96 gFinishCombat. Result not meant to be read. */
BCR_API const char* M96(const char* fightKey);
/* M97 gGetCombatSpoils: JSON list of CombatSpoilAsset. */
BCR_API const char* M97(const char* fightKey);
/* M98 gAutoRouteShips ("last") / gRandomRouteShips ("random"). Result not meant to be read. */
BCR_API const char* M98(const char* mode, const char* groupCode);
/* M99 playSound: "audio/" + file name of a sound the library ships (any other is ignored); returns
 * at once. Result not meant to be read. */
BCR_API const char* M99(const char* soundPath);
/* M100 stopSound: stops every sound. Result not meant to be read. */
BCR_API const char* M100(void);
/* M101 setVolume: 0 to 100, decimal. Result not meant to be read. */
BCR_API const char* M101(const char* volume);
/* M93c confirmCustomToken: "OK" or an error text. */
BCR_API const char* M93c(void);

#ifdef BCR_TEST_CONTROL
/* Test control, only in the test build: a JSON command in, {"ok":...} out. */
BCR_API const char* BCRSIM_Control(const char* commandJson);
#endif

#ifdef __cplusplus
}
#endif

#endif /* BCR_1_0_H */
