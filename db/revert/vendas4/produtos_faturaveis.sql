-- The demo rows are for a new database: the products keep the group they were given.
SELECT 1;
