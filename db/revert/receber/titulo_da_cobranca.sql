UPDATE kovra_fin.especie_cobranca SET sequencial_especie_titulo = NULL, codigo_empenho = NULL
 WHERE id_especie_cobranca IN (19001, 22001, 22002, 22003, 23001, 23002, 23003, 24010, 34401, 36500, 36502, 36503);
