-- The demo rows are for a new database: taking them back empties the tables they fill.
SELECT 1;
