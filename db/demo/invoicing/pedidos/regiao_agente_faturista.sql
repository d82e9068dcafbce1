-- The invoicing clerk's own agent (entity 240001, the one her new orders start with) sells in
-- the region she sells in, so her order for a customer of hers is taken as it starts.
INSERT INTO kovra_fin.regiao_representante (sequencial_regiao_venda, codigo_representante)
SELECT 70001, r.codigo_representante FROM kovra_fin.representante r JOIN kovra_ven.entidade e ON e.id_entidade = r.id_entidade
 WHERE e.codigo_entidade = 240001
ON CONFLICT DO NOTHING;
