"""The loopback barber, jukebox and message board: their messages read back
with the server's codec."""

import unittest

from loopback import codec, pack, service_npcs as s


def number(data, at, width):
    return codec.decode_number(data[at:at + width])


class ServiceNpcs(unittest.TestCase):
    def setUp(self):
        self.sent, self.logged = [], []
        self.now = 1000.0
        self.npcs = s.ServiceNpcs(lambda *message: self.sent.append(message),
                                  lambda *words: self.logged.append(words), 1,
                                  own_name=lambda: b"brom", clock=lambda: self.now)

    def test_the_barber_opens_and_cuts_the_own_hair(self):
        self.npcs.observe("SendBarber13", {"npc": 4})
        action, family, opened = self.sent[-1]
        self.assertEqual((family, action), (s.BARBER, 13))
        self.assertEqual([number(opened, 0, 4), number(opened, 4, 2), number(opened, 6, 2)],
                         [s.BARBER_NUMBER, s.STYLES, s.BASE_PRICE])
        self.npcs.observe("SendBarber11", {"first": 5, "second": 3, "window": s.BARBER_NUMBER})
        action, _, cut = self.sent[-1]
        self.assertEqual(action, 5)
        self.assertEqual(number(cut, 0, 4), s.START_GOLD - s.BASE_PRICE)
        self.assertEqual([number(cut, 4, 2), number(cut, 6, 1), number(cut, 8, 1),
                          number(cut, 9, 1)], [1, s.HAIR_KIND, 5, 3])
        self.assertIn(("service heard", "SendBarber11", "first=5 second=3 window=70000"),
                      self.logged)

    def test_a_paid_song_leaves_the_gold_then_plays_the_track_of_its_name(self):
        self.npcs.observe("SendJukebox13", {"x": 3, "y": 4})
        self.assertEqual(self.sent[-1][:2], (13, s.JUKEBOX))
        self.npcs.observe("SendJukebox15", {"first": 0, "second": 0, "song": 3})
        (paid_action, _, paid), (song_action, _, song) = self.sent[-2:]
        self.assertEqual((paid_action, number(paid, 0, 4)), (5, s.START_GOLD - s.SONG_PRICE))
        # The fourth song (3 counted from 0) is named by common text 4, the
        # melody of track 4.
        self.assertEqual((song_action, number(song, 0, 2)), (10, 4))
        self.npcs.observe("SendJukebox10", {"instrument": 49, "note": 12})
        action, _, note = self.sent[-1]
        self.assertEqual((action, number(note, 3, 1), number(note, 4, 1)), (15, 49, 12))

    def test_while_a_song_plays_the_jukebox_names_who_chose_it_and_takes_no_other(self):
        opened = (13, s.JUKEBOX, codec.encode_number(s.JUKEBOX_NUMBER, 2))
        song = {"first": 0, "second": 0, "song": 3}
        self.npcs.observe("SendJukebox13", {"x": 3, "y": 4})
        self.assertEqual(self.sent, [opened])
        self.npcs.observe("SendJukebox15", song)
        # Opened until the song's last second: busy, with the chooser's
        # name, and a second song is refused without taking its price.
        for seconds in (0, s.SONG_SECONDS - 1):
            with self.subTest(seconds=seconds):
                self.now = 1000.0 + seconds
                del self.sent[:]
                self.npcs.observe("SendJukebox13", {"x": 3, "y": 4})
                self.npcs.observe("SendJukebox15", song)
                self.assertEqual(self.sent, [(opened[0], opened[1], opened[2] + b"brom"),
                                             (s.BUSY, s.JUKEBOX, b"")])
                self.assertEqual(self.npcs.carried.gold, s.START_GOLD - s.SONG_PRICE)
        # The song is over: the jukebox opens idle and plays the next.
        self.now = 1000.0 + s.SONG_SECONDS
        del self.sent[:]
        self.npcs.observe("SendJukebox13", {"x": 3, "y": 4})
        self.npcs.observe("SendJukebox15", song)
        self.assertEqual([message[:2] for message in self.sent],
                         [opened[:2], (s.PAID, s.JUKEBOX), (10, s.JUKEBOX)])
        self.assertEqual(self.sent[0], opened)

    def test_a_cut_or_song_the_pack_cannot_pay_gets_no_answer(self):
        poor = s.ServiceNpcs(lambda *message: self.sent.append(message),
                             lambda *words: self.logged.append(words), 1,
                             pack.Pack(s.BASE_PRICE - 1))
        for request, values in (("SendBarber11", {"first": 5, "second": 3, "window": 1}),
                                ("SendJukebox15", {"first": 0, "second": 0, "song": 3})):
            with self.subTest(request=request):
                poor.observe(request, values)
                self.assertEqual(self.sent, [])
        self.assertEqual(poor.carried.gold, s.BASE_PRICE - 1)

    def test_the_board_lists_its_posts_and_sends_a_text(self):
        self.npcs.observe("SendBoard13", {"board": 2})
        action, family, listed = self.sent[-1]
        self.assertEqual((family, action), (s.BOARD, 13))
        self.assertEqual([number(listed, 0, 1), number(listed, 1, 1)], [s.BOARD_NUMBER, 2])
        tokens = listed[2:].split(bytes([codec.SEP]))
        self.assertEqual([number(tokens[0], 0, 2), tokens[1], tokens[2]],
                         [40001, b"ansel", b"Fresh bread"])
        self.npcs.observe("SendBoard9", {"first": 2, "second": 7})
        action, _, text = self.sent[-1]
        self.assertEqual((action, number(text, 0, 2), text[2:]), (8, 7, b"A silver ring near the well."))
        # An unknown post has no text; the writes are only heard.
        count = len(self.sent)
        self.npcs.observe("SendBoard9", {"first": 2, "second": 99})
        self.npcs.observe("SendBoard6", {"board": 2, "subject": "Hi", "text": "There"})
        self.assertEqual(len(self.sent), count)

    def test_the_board_list_cue_sends_the_list_again(self):
        self.npcs.observe("SendBoard13", {"board": 2})
        self.npcs.act(["board", "list"])
        self.npcs.act(["board"])
        self.assertEqual(self.sent, [(13, s.BOARD, s.board_fields())] * 2)


if __name__ == "__main__":
    unittest.main()
