-- the demo's rows only where the demo was deployed
\if :{?demo}
SELECT 1 / count(*) FROM kovra_fin.especie_cobranca WHERE id_especie_cobranca = 22001 AND codigo_empenho IS NOT NULL;
\endif
