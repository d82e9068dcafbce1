-- The demo rows are for a new database: the customers keep the situation they were given.
SELECT 1;
