-- The demo rows are for a new database: the unit stays, the products registered by it need it.
SELECT 1;
