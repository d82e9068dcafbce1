-- The demo rows are for a new database: the agent keeps the region he was given.
SELECT 1;
