-- The demo rows are for a new database: the observation stays as this change left it.
SELECT 1;
