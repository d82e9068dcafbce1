-- The demo rows are for a new database: the keys stay as their dates made them.
SELECT 1;
