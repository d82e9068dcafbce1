-- A sequence never goes back: the numbers it gave may be in rows already.
SELECT 1;
