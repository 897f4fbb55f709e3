-- Each absence is banked up to the twelve hours that it pays for, and the game pays all the seconds that a check hands
-- out. What was banked before as one sum, and the answers kept for checks that a game may send again, are held to the
-- twelve hours that the game paid for such a sum, so that none pays more than it would have.
UPDATE account SET away_seconds = 43200 WHERE away_seconds > 43200;
UPDATE account SET away_taken = '43200' WHERE away_taken <> '' AND CAST(away_taken AS INTEGER) > 43200;
UPDATE answered_request SET reply = '43200'
WHERE script = 'offline_time_check.php' AND CAST(reply AS INTEGER) > 43200;
