-- The demo's collection species give their titles the trade bill's species (DM) and the sales
-- revenue commitment, as the bank slip species of the companies does.
UPDATE kovra_fin.especie_cobranca SET sequencial_especie_titulo = 26001
 WHERE id_especie_cobranca IN (19001, 22001, 22002, 22003, 23001, 23002, 23003, 24010, 34401, 36500, 36502, 36503)
   AND sequencial_especie_titulo IS NULL;
UPDATE kovra_fin.especie_cobranca SET codigo_empenho = '3.1.1.01'
 WHERE id_especie_cobranca IN (19001, 22001, 22002, 22003, 23001, 23002, 23003, 24010, 34401, 36500, 36502, 36503)
   AND codigo_empenho IS NULL;
