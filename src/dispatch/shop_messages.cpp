/*
 * Applies the server's shop results to local state: a craft result, a sale, a purchase, and the
 * opening of a shop with its trade and craft lists. Each handler reads fixed byte positions from
 * the message fields and writes amounts into the inventory controller. It then copies weights and
 * gold into the own-values service, invalidates that service, and asks for a redraw or a status
 * line. Each service is checked before use, so a missing window or service only skips its own
 * step. Writes to item kGold are copied to the own gold as well.
 */
#include "dispatch/shop_messages.h"

#include <string>

#include "core/sound_service.h"
#include "protocol/token_reader.h"
#include "windows/crafter_controller.h"
#include "windows/craft_item.h"
#include "windows/inventory_controller.h"
#include "windows/shop_controller.h"
#include "world/item_values.h"

namespace dispatch {

namespace {

// Item number of gold; any amount written for this item is also shown as the own gold.
constexpr std::int32_t kGold = 1;
constexpr std::int32_t kBuyList = 1;
constexpr std::int32_t kSellList = 2;
constexpr std::int32_t kLineKind = 4;
constexpr std::size_t kIngredientUpdates = 4;

void Play(const DispatchServices& s, std::int32_t effect) {
  if (s.sfx) s.sfx->PlayEffectFull(effect);
}

// Both weights are one-byte fields; they are set only when the own-values service is present.
void SetWeights(const DispatchServices& s, std::int32_t carried, std::int32_t maximum) {
  if (ui::OwnValuesService* own = s.itemMessages.own) {
    own->SetCarriedWeight(carried);
    own->SetMaxWeight(maximum);
  }
}

void SetGold(const DispatchServices& s, std::int32_t gold) {
  if (s.itemMessages.own) s.itemMessages.own->SetGold(gold);
}

void Invalidate(const DispatchServices& s) {
  if (s.itemMessages.own) s.itemMessages.own->Invalidate();
}

// The buy and sell line names the amount the player confirmed, not the
// message's own.
void TellTrade(const DispatchServices& s, std::int32_t text, std::int32_t item) {
  // Without a shop window the amount reads 0, and without the item table the name is empty; text
  // T, amount 3 and name N give the line "T 3 N".
  const std::int32_t amount = s.shopMessages.shop ? s.shopMessages.shop->ChosenAmount() : 0;
  const std::string name = s.itemMessages.items ? s.itemMessages.items->GetName(item) : "";
  const std::string line =
      (s.text ? s.text(text) : std::string()) + " " + std::to_string(amount) + " " + name;
  if (s.shopMessages.quietSystemLine) s.shopMessages.quietSystemLine(ShopMessages::kLineIcon, line);
  if (s.interfaceController) s.interfaceController->SetStatusMessage(kLineKind, line);
  if (s.raiseViewportRedraw) s.raiseViewportRedraw();
}

}  // namespace

void ShopMessages::Shop6(const DispatchServices& s, const Message& m) {
  const MessageFields& f = m.fields;
  windows::InventoryController* inventory = s.inventory;
  // Byte 3 holds the carried weight and byte 4 the maximum.
  SetWeights(s, f.Number(3, 1), f.Number(4, 1));
  Invalidate(s);
  // Update n is applied only when it is whole; the first missing one ends
  // the list.
  for (std::size_t n = 1; n <= kIngredientUpdates && f.Size() > 6 * n + 3; ++n) {
    // Update n starts at byte 6n-1, with a two-byte item and then a four-byte amount from 6n+1.
    // For n = 2 that is the item at 11-12 and the amount at 13-16, which the loop allows only when
    // Size exceeds 15.
    const std::int32_t item = f.Number(6 * n - 1, 2);
    const std::int32_t amount = f.HeldNumber(6 * n + 1, 4);
    if (inventory) inventory->SetAmount(item, amount);
    if (item == kGold) SetGold(s, amount);
  }
  // The crafted piece is at bytes 1-2 and always gains one; if it is gold, the shown gold is
  // re-read from the inventory after the add.
  const std::int32_t crafted = f.Number(1, 2);
  if (inventory) inventory->AddAmount(crafted, 1);
  if (crafted == kGold && inventory) SetGold(s, inventory->GetAmount(kGold));
  // The ingredients are laid out again only while the crafter window is open.
  if (windows::CrafterController* crafter = s.shopMessages.crafter; crafter && crafter->IsOpen())
    crafter->LayoutIngredients();
  if (inventory) inventory->MarkChanged();
  if (s.raiseViewportRedraw) s.raiseViewportRedraw();
  Play(s, kCraftSound);
}

void ShopMessages::Shop12(const DispatchServices& s, const Message& m) {
  const MessageFields& f = m.fields;
  Play(s, kTradeSound);
  // In the sell result, gold is at bytes 7-10 and the item's new total at bytes 1-4, which
  // replaces the amount; the buy result swaps these two positions.
  const std::int32_t gold = f.HeldNumber(7, 4);
  const std::int32_t item = f.Number(5, 2);
  if (windows::InventoryController* inventory = s.inventory) {
    inventory->SetAmount(kGold, gold);
    inventory->SetAmount(item, f.HeldNumber(1, 4));
    inventory->MarkChanged();
  }
  SetWeights(s, f.Number(11, 1), f.Number(12, 1));
  SetGold(s, gold);
  Invalidate(s);
  // The status line is built last, after every amount, weight and gold is up to date.
  TellTrade(s, kSoldText, item);
}

void ShopMessages::Shop11(const DispatchServices& s, const Message& m) {
  const MessageFields& f = m.fields;
  Play(s, kTradeSound);
  // In the buy result gold comes first, at bytes 1-4, and the four bytes at 7-10 are added to the
  // item's amount instead of replacing it.
  const std::int32_t gold = f.HeldNumber(1, 4);
  const std::int32_t item = f.Number(5, 2);
  if (windows::InventoryController* inventory = s.inventory) {
    inventory->AddAmount(item, f.HeldNumber(7, 4));
    inventory->SetAmount(kGold, gold);
    inventory->MarkChanged();
  }
  SetWeights(s, f.Number(11, 1), f.Number(12, 1));
  SetGold(s, gold);
  Invalidate(s);
  TellTrade(s, kBoughtText, item);
}

void ShopMessages::Shop13(const DispatchServices& s, const Message& m) {
  if (!s.client) return;
  ConnectionService& client = *s.client;
  // The text splits into three delimited tokens, read in order: head, offers and recipes. They are
  // read before the shop check, so the reader is consumed even when no shop window exists.
  client.BeginRead(m.fields.Text(), protocol::TokenReader::kFieldDelimiter);
  const std::string head = client.ReadToken();
  const std::string offers = client.ReadToken();
  const std::string recipes = client.ReadToken();
  windows::ShopController* shop = s.shopMessages.shop;
  if (shop == nullptr) return;
  const MessageFields first(head);
  // The head holds a two-byte number at bytes 1-2 and the shop's name from byte 3 on; the shop
  // opens before any list entry is set.
  shop->Open(std::string(first.From(3)), first.Number(1, 2));
  // Offers are 9-byte records and only whole ones are read, so 20 bytes give two records and the
  // last 2 bytes are dropped.
  for (std::size_t at = 0; at + kOfferSize <= offers.size(); at += kOfferSize) {
    const MessageFields offer(std::string_view(offers).substr(at, kOfferSize));
    const std::int32_t item = offer.Number(1, 2);
    const std::int32_t buyPrice = offer.Number(3, 3);
    const std::int32_t sellPrice = offer.Number(6, 3);
    const std::int32_t amount = offer.Number(9, 1);
    // A price of 0 or less keeps the item off that list, so one offer can feed the buy list, the
    // sell list, both or neither.
    if (buyPrice > 0) shop->SetTradeList(kBuyList, item, buyPrice, amount);
    if (sellPrice > 0) shop->SetTradeList(kSellList, item, sellPrice, amount);
  }
  // Recipes are 14-byte records, and again only whole ones are read.
  for (std::size_t at = 0; at + kRecipeSize <= recipes.size(); at += kRecipeSize) {
    const MessageFields record(std::string_view(recipes).substr(at, kRecipeSize));
    windows::CraftItem recipe;
    recipe.resultId = record.Number(1, 2);
    for (std::size_t i = 0; i < windows::CraftItem::kIngredients; ++i) {
      // Ingredient i takes three bytes from 3+3i: a two-byte id and a one-byte amount, so i = 1
      // reads the id at 6-7 and the amount at 8.
      recipe.ingredientIds[i] = record.Number(3 + 3 * i, 2);
      recipe.amounts[i] = record.Number(5 + 3 * i, 1);
    }
    shop->SetCraftList(recipe);
  }
}

}  // namespace dispatch
