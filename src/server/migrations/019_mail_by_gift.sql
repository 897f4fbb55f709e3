-- A player's mail of one kind by the time it was claimed: a duel start counts the tickets that its player claimed in
-- the last day, and read every player's mail to find them, claimed mail staying on the server.
CREATE INDEX mail_by_gift ON mail (account, gift_type, paid);
