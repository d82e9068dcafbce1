-- The column stays wide: rows stored since may hold a three-character launch form.
SELECT 1;
