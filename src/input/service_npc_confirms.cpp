/*
 * Registers the barber's and the jukebox's message-box confirms; each calls its window's confirm
 * and closes the box.
 */
#include "input/service_npc_confirms.h"

#include "input/popup_confirms.h"
#include "windows/barber_controller.h"
#include "windows/jukebox_controller.h"

namespace input {

void ServiceNpcConfirms::Register(PopupConfirms& confirms, windows::BarberController& barber,
                                  windows::JukeboxController& jukebox) {
  confirms.OnMessage(kHaircutPurpose, [&barber]() -> std::optional<PopupClose> {
    barber.ConfirmBuy();
    // A default PopupClose redraws, gives the text boxes back and turns input on, without sound.
    return PopupClose{};
  });
  confirms.OnMessage(kSongPurpose, [&jukebox]() -> std::optional<PopupClose> {
    jukebox.ConfirmPlay();
    return PopupClose{};
  });
}

}  // namespace input
