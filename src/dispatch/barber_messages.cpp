/*
 * Opens the barber window with its prices, and completes a paid haircut by setting the gold, the
 * new look and the sound before closing the window.
 */
#include "dispatch/barber_messages.h"

#include "core/sound_service.h"
#include "dispatch/appearance_record.h"
#include "dispatch/own_gold.h"
#include "windows/barber_controller.h"

namespace dispatch {

void BarberMessages::Barber13(const DispatchServices& s, const Message& m) {
  const MessageFields& f = m.fields;
  // A message shorter than 9 bytes opens with 0 and the default level price in place of its two
  // prices.
  const bool priced = f.Size() >= kFullSize;
  if (windows::BarberController* barber = s.serviceNpcs.barber)
    barber->Open(f.Number(1, 4), f.Number(5, 2), priced ? f.Number(7, 2) : 0,
                 priced ? f.Number(9, 2) : kDefaultLevelPrice);
}

void BarberMessages::Barber5(const DispatchServices& s, const Message& m) {
  OwnGold::Set(s, m.fields.HeldNumber(1, 4));
  // The appearance record begins after the four gold bytes.
  AppearanceRecord::Read(s, MessageFields(m.fields.From(5)));
  if (s.sfx) s.sfx->PlayEffectFull(kPaidSound);
  if (windows::BarberController* barber = s.serviceNpcs.barber) barber->Close();
}

}  // namespace dispatch
