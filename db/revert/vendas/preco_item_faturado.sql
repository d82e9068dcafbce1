-- The earlier body of the invoicing run is in git; it stays as this change left it.
SELECT 1;
