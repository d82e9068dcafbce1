-- The earlier body of kovra_fin.gera_titulo is in git; it stays as this change left it.
SELECT 1;
