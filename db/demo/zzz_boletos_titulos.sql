-- The slips of receivable titles: load list 2201's Bradesco titles carry Bradesco's account,
-- so a clerk makes their slips from the titles screen.
UPDATE kovra_fin.titulo_receber SET sequencial_conta_corrente = 1 WHERE sequencial_titulo_receber IN (22001, 22002);
