-- the demo's rows only where the demo was deployed
\if :{?demo}
SELECT 1 / count(*) FROM kovra_ger.alcada_hierarquia WHERE id_alcada_hierarquia = 10216;
\endif
