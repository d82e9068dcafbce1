-- fails (division by zero) while the invoicing clerk's agent sells in no region
\if :{?demo}
SELECT 1 / (count(*) > 0)::int FROM kovra_fin.regiao_representante rr
  JOIN kovra_fin.representante r ON r.codigo_representante = rr.codigo_representante
  JOIN kovra_ven.entidade e ON e.id_entidade = r.id_entidade WHERE e.codigo_entidade = 240001;
\else
SELECT 1;
\endif
