-- Times are Unix seconds.
-- Databases made before the schema had a version hold these tables already, at version 0: hence IF NOT EXISTS here.
-- A later step changes the schema as it stands, and never this file nor another step that has been released.

CREATE TABLE IF NOT EXISTS account (
    id             INTEGER PRIMARY KEY,
    name           TEXT NOT NULL UNIQUE COLLATE NOCASE,
    uuid           TEXT NOT NULL UNIQUE,
    last_seen      INTEGER NOT NULL,
    -- Time away that no offline reward has paid for yet.
    away_seconds   INTEGER NOT NULL DEFAULT 0,
    -- Set by hand: 1 blocks chat and 2 blocks play until sanction_until; 3 closes the account.
    sanction       INTEGER NOT NULL DEFAULT 0,
    sanction_until INTEGER NOT NULL DEFAULT 0,
    level          INTEGER NOT NULL DEFAULT 1,
    exp            REAL NOT NULL DEFAULT 0,
    is_member      INTEGER NOT NULL DEFAULT 0
);

-- The latest upload of each kind (progress, attendance, snapshot), as a JSON object.
CREATE TABLE IF NOT EXISTS report (
    account  INTEGER NOT NULL REFERENCES account,
    kind     TEXT NOT NULL,
    document TEXT NOT NULL,
    PRIMARY KEY (account, kind)
);

CREATE TABLE IF NOT EXISTS backup (
    account  INTEGER PRIMARY KEY REFERENCES account,
    code     TEXT UNIQUE,
    folder   TEXT NOT NULL,
    document TEXT NOT NULL
);

CREATE TABLE IF NOT EXISTS mail (
    list_no     INTEGER PRIMARY KEY AUTOINCREMENT,
    account     INTEGER NOT NULL REFERENCES account,
    box         INTEGER NOT NULL,
    title       TEXT NOT NULL,
    description TEXT NOT NULL,
    gift_type   INTEGER NOT NULL,
    gift_value  INTEGER NOT NULL,
    paid        INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS unpaid_mail ON mail (account, box) WHERE paid = 0;

-- Rewards that an account can have only once, such as ('thanks', '3') or ('coupon', 'WELCOME').
CREATE TABLE IF NOT EXISTS claim (
    account INTEGER NOT NULL REFERENCES account,
    kind    TEXT NOT NULL,
    item    TEXT NOT NULL,
    PRIMARY KEY (account, kind, item)
);

CREATE TABLE IF NOT EXISTS referral (
    account  INTEGER PRIMARY KEY REFERENCES account,
    code     TEXT NOT NULL UNIQUE COLLATE NOCASE,
    friends  INTEGER NOT NULL DEFAULT 0,
    rewarded INTEGER NOT NULL DEFAULT 0
);
