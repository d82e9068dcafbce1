-- The columns stay: rows stored since may hold the discount and the ST base's origin.
SELECT 1;
