/*
 * Applies the server's stat and skill results: a notice or class-change reply, a full reset, a
 * learned, forgotten or trained skill, trained statistics, and the opening of a learn window with
 * its offers. Values go into the own stat-skill service and the known-skills service, which are
 * then invalidated or have their tabs invalidated. Several results end in a one-button notice that
 * turns typing off, while a learned skill turns typing back on. Statistic blocks share one layout,
 * which SetStatistics reads from two start positions given by each caller.
 */
#include "dispatch/stat_skill_messages.h"

#include <string>
#include <string_view>

#include "core/sound_service.h"
#include "protocol/token_reader.h"
#include "windows/learn_controller.h"

namespace dispatch {
namespace {

// The base statistics of rows 1 to 6 and the derived values 1 to 5, two
// bytes each from their first positions.
void SetStatistics(StatSkillValuesService& own, const MessageFields& f, std::size_t rowsAt,
                   std::size_t derivedAt) {
  // Row r is read at rowsAt + 2(r-1): with rowsAt 15, row 1 is bytes 15-16 and row 6 is bytes
  // 25-26.
  for (std::int32_t row = 1; row <= 6; ++row)
    own.SetBaseStatOfRow(row, f.Number(rowsAt + 2 * static_cast<std::size_t>(row - 1), 2));
  // Derived value n is read at derivedAt + 2(n-1), so derivedAt 27 puts value 5 at bytes 35-36.
  for (std::int32_t n = 1; n <= 5; ++n)
    own.SetDerived(n, f.Number(derivedAt + 2 * static_cast<std::size_t>(n - 1), 2));
}

// A one-button box of a paired text, typing off.
void Notice(const DispatchServices& s, std::int32_t pair) {
  // The paired text is fetched once with each flag for the box; typing is turned off even when no
  // box could be shown.
  if (s.game && s.pairedText)
    s.game->ShowMessage(1, 0, s.pairedText(pair, false), s.pairedText(pair, true));
  if (s.edits) s.edits->SetInputEnabled(false);
}

void PlayEffect4(const DispatchServices& s, std::int32_t effect) {
  if (s.statSkill.playEffect4) s.statSkill.playEffect4(effect);
}

void PlayFull(const DispatchServices& s, std::int32_t effect) {
  if (s.sfx) s.sfx->PlayEffectFull(effect);
}

void Redraw(const DispatchServices& s) {
  if (s.raiseViewportRedraw) s.raiseViewportRedraw();
}

windows::LearnItem ReadOffer(std::string_view record) {
  const MessageFields f(record);
  windows::LearnItem offer;
  offer.skillId = f.Number(1, 2);
  // The required level is at byte 3 and the required class at byte 4, one byte each.
  offer.requiredLevel = static_cast<std::int16_t>(f.Number(3, 1));
  offer.requiredClass = static_cast<std::int16_t>(f.Number(4, 1));
  // Held within 32 bits: a price that read negative would pass every check.
  offer.price = f.HeldNumber(5, 4);
  // Required skills are two-byte fields from byte 9 and required statistics two-byte fields from
  // byte 17, one per array slot.
  for (std::size_t i = 0; i < offer.requiredSkills.size(); ++i)
    offer.requiredSkills[i] = static_cast<std::int16_t>(f.Number(9 + 2 * i, 2));
  for (std::size_t i = 0; i < offer.requiredStats.size(); ++i)
    offer.requiredStats[i] = static_cast<std::int16_t>(f.Number(17 + 2 * i, 2));
  return offer;
}

}  // namespace

void StatSkillMessages::StatSkill3(const DispatchServices& s, const Message& message) {
  const MessageFields& f = message.fields;
  // The code at bytes 1-2 picks the reply: 1 shows the notice, 2 shows the class-change text and
  // sets the class from byte 3, and anything else is ignored.
  switch (f.Number(1, 2)) {
    case 1:
      Notice(s, kNoticePair);
      break;
    case 2:
      if (s.game && s.pairedText)
        s.game->ShowMessage(1, 0, s.pairedText(kClassChangePair, false),
                            s.pairedText(kClassChangePair, true));
      if (s.statSkill.own) s.statSkill.own->SetClassId(f.Number(3, 1));
      if (s.edits) s.edits->SetInputEnabled(false);
      break;
    default:
      break;
  }
}

void StatSkillMessages::StatSkill25(const DispatchServices& s, const Message& message) {
  const MessageFields& f = message.fields;
  if (StatSkillValuesService* own = s.statSkill.own) {
    // Stat and skill points are at 1-2 and 3-4, then HP, max HP, TP, max TP and max SP in pairs
    // from byte 5; the rows start at byte 15 and the derived values at 27.
    own->SetStatPoints(f.Number(1, 2));
    own->SetSkillPoints(f.Number(3, 2));
    own->SetHP(f.Number(5, 2), false);
    own->SetMaxHP(f.Number(7, 2));
    own->SetTP(f.Number(9, 2), false);
    own->SetMaxTP(f.Number(11, 2));
    own->SetMaxSP(f.Number(13, 2));
    SetStatistics(*own, f, 15, 27);
  }
  PlayEffect4(s, kLearnedSound);
  if (s.statSkill.own) s.statSkill.own->Invalidate();
  // The known skills are cleared before the reset notice is shown.
  if (s.statSkill.known) s.statSkill.known->Reset();
  Notice(s, kResetPair);
}

void StatSkillMessages::StatSkill9(const DispatchServices& s, const Message& message) {
  const MessageFields& f = message.fields;
  const std::int32_t id = f.Number(1, 2);
  if (KnownSkillsService* known = s.statSkill.known) {
    // The learned skill is placed with 0 as its second argument, and the offer with the same id is
    // removed from the learn window below.
    known->PlaceSpell(id, 0);
    known->InvalidateTabs();
  }
  // Only a message longer than kLearnedShort carries the new gold; a shorter one still learns the
  // skill.
  if (f.Size() > kLearnedShort) {
    // The field is five bytes wide; the number code reads its first four,
    // held within 32 bits so that no gold shows or compares negative.
    const std::int32_t gold = f.HeldNumber(3, 4);
    if (s.statSkill.setInventoryGold) s.statSkill.setInventoryGold(gold);
    if (StatSkillValuesService* own = s.statSkill.own) {
      own->SetGold(gold);
      own->Invalidate();
    }
  }
  if (s.statSkill.learn) s.statSkill.learn->RemoveOffer(id);
  PlayEffect4(s, kLearnedSound);
  // Learning turns typing back on, while the notices turn it off.
  if (s.edits) s.edits->SetInputEnabled(true);
  Redraw(s);
}

void StatSkillMessages::StatSkill4(const DispatchServices& s, const Message& message) {
  if (KnownSkillsService* known = s.statSkill.known) {
    // The forgotten skill's id is at bytes 1-2.
    known->Remove(message.fields.Number(1, 2));
    known->InvalidateTabs();
  }
  Redraw(s);
  Notice(s, kForgottenPair);
}

void StatSkillMessages::StatSkill2(const DispatchServices& s, const Message& message) {
  const MessageFields& f = message.fields;
  if (s.statSkill.own) s.statSkill.own->SetSkillPoints(f.Number(1, 2));
  // Skill points are at bytes 1-2; the numbers at 3-4 and 5-6 go to SetLevel of the known skills.
  if (s.statSkill.known) s.statSkill.known->SetLevel(f.Number(3, 2), f.Number(5, 2));
  PlayFull(s, kTrainedSound);
  if (s.statSkill.own) s.statSkill.own->Invalidate();
}

void StatSkillMessages::StatSkill8(const DispatchServices& s, const Message& message) {
  const MessageFields& f = message.fields;
  if (StatSkillValuesService* own = s.statSkill.own) {
    // Stat points are at bytes 1-2, the rows at 3-14, the four maxima at 15-22 and the derived
    // values from 23.
    own->SetStatPoints(f.Number(1, 2));
    own->SetMaxHP(f.Number(15, 2));
    own->SetMaxTP(f.Number(17, 2));
    own->SetMaxSP(f.Number(19, 2));
    own->SetMaxWeight(f.Number(21, 2));
    SetStatistics(*own, f, 3, 23);
  }
  PlayFull(s, kTrainedSound);
  if (s.statSkill.own) s.statSkill.own->Invalidate();
}

void StatSkillMessages::StatSkill13(const DispatchServices& s, const Message& message) {
  if (!s.client) return;
  // Two delimited tokens, header and offers, are read before the learn window is checked.
  s.client->BeginRead(message.fields.Text(), protocol::TokenReader::kFieldDelimiter);
  const std::string header = s.client->ReadToken();
  const std::string offers = s.client->ReadToken();
  windows::LearnController* learn = s.statSkill.learn;
  if (!learn) return;
  const MessageFields head(header);
  // The header holds a two-byte number at bytes 1-2 and the name from byte 3; the window opens
  // before its offers are added.
  learn->Open(std::string(head.From(3)), head.Number(1, 2));
  // Only whole records; a shorter rest is dropped.
  for (std::size_t at = 0; at + kOfferSize <= offers.size(); at += kOfferSize)
    learn->AddOffer(1, ReadOffer(std::string_view(offers).substr(at, kOfferSize)));
}

}  // namespace dispatch
