"""The loopback guild: the window's opening, a founding with its founders,
the bank and a deposit, and the cued messages, read back with the server's
codec."""

import unittest

from loopback import codec, guilds, pack

SEP = bytes([codec.SEP])


def number(data, at, width):
    return codec.decode_number(data[at:at + width])


class Guild(unittest.TestCase):
    def setUp(self):
        self.sent, self.logged = [], []
        self.guild = guilds.Guilds(lambda *message: self.sent.append(message),
                                   lambda *words: self.logged.append(words), 1234)

    def actions(self):
        return [(action, family) for action, family, _ in self.sent]

    def test_the_npc_opens_the_window_with_its_number(self):
        self.guild.observe("SendGuild13", {"npc": 3})
        self.assertEqual(self.sent, [(13, guilds.GUILD, codec.encode_number(guilds.WINDOW, 3))])
        self.assertIn(("guild heard", "SendGuild13", "npc=3"), self.logged)
        self.assertIn(("guild sent", guilds.GUILD, 13), self.logged)

    def test_a_founding_gathers_two_founders_then_founds_with_the_own_character(self):
        self.guild.observe("SendGuild1", {"window": guilds.WINDOW, "first": b"QV",
                                          "second": b"Quarry"})
        codes = [(number(fields, 0, 2), fields[2:]) for _, _, fields in self.sent]
        self.assertEqual(codes, [(6, b""), (8, b"mara"), (7, b"tobin")])
        self.sent.clear()
        self.guild.observe("SendGuild6", {"window": guilds.WINDOW, "first": b"QV",
                                          "second": b"Quarry", "third": b"We dig."})
        action, family, fields = self.sent[-1]
        self.assertEqual((action, family), (6, guilds.GUILD))
        founder, tag, name, rank, gold = fields.split(SEP)
        self.assertEqual(number(founder, 0, 2), 1234)
        self.assertEqual((tag, name, rank), (b"QV", b"Quarry", guilds.FOUNDER_RANK))
        self.assertEqual(number(gold, 0, 4), guilds.START_GOLD - guilds.FOUNDING_COST)

    def test_a_founding_the_pack_cannot_pay_is_refused_and_takes_no_gold(self):
        poor = guilds.Guilds(lambda *message: self.sent.append(message), lambda *words: None,
                             1234, pack.Pack(guilds.FOUNDING_COST - 1))
        poor.observe("SendGuild6", {"window": guilds.WINDOW, "first": b"QV",
                                    "second": b"Quarry", "third": b"We dig."})
        self.assertEqual(self.sent, [(3, guilds.GUILD, codec.encode_number(5, 2))])
        self.assertEqual(poor.carried.gold, guilds.FOUNDING_COST - 1)

    def test_a_dismissal_or_a_rank_is_answered_by_whether_the_member_exists(self):
        cases = [("SendGuild28", {"text": b"Mara"}, guilds.DISMISSED),
                 ("SendGuild28", {"text": b"nobody"}, guilds.NO_SUCH_MEMBER),
                 ("SendGuild29", {"number": 2, "text": b"tobin"}, guilds.RANK_GIVEN),
                 ("SendGuild29", {"number": 2, "text": b"nobody"}, guilds.NO_SUCH_MEMBER_TO_RANK)]
        for request, values, code in cases:
            with self.subTest(request=request, values=values):
                self.sent.clear()
                self.guild.observe(request, dict(values, window=guilds.WINDOW))
                self.assertEqual(self.sent, [(3, guilds.GUILD, codec.encode_number(code, 2))])

    def test_taking_a_member_in_costs_the_guild_bank_while_it_can_pay(self):
        codes = []
        for _ in range(guilds.START_BALANCE // guilds.TAKING_IN_COST + 1):
            self.sent.clear()
            self.guild.observe("SendGuild10", {"number": 2301})
            codes.append(codec.decode_number(self.sent[-1][2]))
        self.assertEqual(codes, [guilds.TAKEN_IN, guilds.TAKEN_IN, guilds.BANK_SHORT])
        self.assertEqual(self.guild.balance, guilds.START_BALANCE % guilds.TAKING_IN_COST)

    def test_the_bank_shows_its_balance_and_books_a_deposit(self):
        self.guild.observe("SendGuild9_2", {"window": guilds.WINDOW})
        self.guild.observe("SendGuild11", {"window": guilds.WINDOW, "amount": 1000})
        self.guild.observe("SendGuild9_2", {"window": guilds.WINDOW})
        self.assertEqual(self.actions(), [(12, 39), (11, 39), (12, 39)])
        self.assertEqual(number(self.sent[0][2], 0, 4), guilds.START_BALANCE)
        self.assertEqual(number(self.sent[1][2], 0, 4), guilds.START_GOLD - 1000)
        self.assertEqual(number(self.sent[2][2], 0, 4), guilds.START_BALANCE + 1000)

    def test_the_officers_pages_and_the_lookup(self):
        self.guild.observe("SendGuild9", {"window": guilds.WINDOW, "text": b"QV"})
        _, _, members = self.sent[-1]
        tokens = members.split(SEP)
        self.assertEqual(number(tokens[0], 0, 1), len(guilds.MEMBERS))
        self.assertEqual(len(tokens), 1 + 3 * len(guilds.MEMBERS))
        self.guild.observe("SendGuild20", {"window": guilds.WINDOW, "text": b"QV"})
        _, _, information = self.sent[-1]
        tokens = information.split(SEP)
        self.assertEqual(tokens[1], b"QV")
        self.assertEqual(len(tokens[14]), 2)
        self.assertEqual(number(tokens[14], 0, 2), len(guilds.MEMBERS))
        self.assertEqual(self.actions(), [(20, 39), (21, 39)])

    def test_every_other_message_is_sent_on_its_cue(self):
        for words in (["guild", "invite"], ["guild", "applicant"], ["guild", "joined"],
                      ["guild", "rank", "2", "Elder"], ["guild", "ranks"], ["guild", "left"],
                      ["guild", "reply", "20"], ["party", "gone"]):
            self.guild.act(words)
        self.assertEqual([action for action, _ in self.actions()], [1, 3, 5, 2, 29, 28, 3])
        self.assertEqual(len(self.sent[4][2].split(SEP)), 9)


if __name__ == "__main__":
    unittest.main()
