-- When the game was first heard under the name that its latest rename gave, 0 until it is: the former name stays the
-- player's a month after that, where it went at once. The game writes its save on a thread of its own, so that a game
-- killed just after its first request under the new name could open again under the former one, owing the rename.
ALTER TABLE account ADD COLUMN renamed_heard INTEGER NOT NULL DEFAULT 0;
