-- Automatic entry-tax rules of the demo (110000-110999). The switch itself
-- (kovra.config_kovra.inicio_imposto_entrada_auto) stays off: it holds for the whole
-- database, and the demo's other notes are worked the manual way. Turned on, purchases of
-- category 100001 within GO take CFOP 1102, ICMS 000 at 12 % with credit, IPI 03 and
-- PIS/COFINS 50; from SP a Simples Nacional manufacturer's goods take 2102 and 090, anyone
-- else's 2102 at 12 % against the internal 17 %. Category 100002 has no IPI rule: its items
-- show the missing rule.
INSERT INTO kovra_fis.parametro_imp_ent_icms (id_parametro_imp_ent_icms, sequencial_categoria_entrada, uf_origem,
    uf_destino, natureza_estabelecimento, enquadramento_estabelecimento, data_inicial, codigo_natureza_operacao,
    codigo_situacao_tributaria, aliquota, aliquota_reducao, credita_icms, credita_icms_st, credita_diferencial_aliquota,
    aliquota_origem, aliquota_icms_interno, usuario_criacao, data_criacao) VALUES
  (110001, 100001, 'GO', 'GO', NULL, NULL, date '2020-01-01', 1102, '000', 12, NULL, 1, 0, 0, NULL, NULL, 'KOVRA', date '2020-01-01'),
  (110002, 100001, 'SP', 'GO', 2, 2, date '2020-01-01', 2102, '090', 0, NULL, 0, 0, 0, NULL, NULL, 'KOVRA', date '2020-01-01'),
  (110003, 100001, 'SP', 'GO', NULL, NULL, date '2020-01-01', 2102, '000', 12, NULL, 1, 0, 1, 12, 17, 'KOVRA', date '2020-01-01'),
  (110004, 100002, 'GO', 'GO', NULL, NULL, date '2020-01-01', 1102, '020', 12, 10, 1, 0, 0, NULL, NULL, 'KOVRA', date '2020-01-01');
INSERT INTO kovra_fis.parametro_imp_ent_ipi (id_parametro_imp_ent_ipi, sequencial_categoria_entrada, id_entidade,
    data_inicial, codigo_situacao_tributaria, aliquota, credita_ipi, debita_ipi, usuario_criacao, data_criacao) VALUES
  (110011, 100001, NULL, date '2020-01-01', '03', 0, 0, 0, 'KOVRA', date '2020-01-01');
INSERT INTO kovra_fis.parametro_imp_ent_piscofins (id_parametro_imp_ent_piscofins, sequencial_categoria_entrada,
    enquadramento_estabelecimento, id_entidade, data_inicial, codigo_situacao_tributaria, aliquota_pis,
    aliquota_cofins, credita_pis, credita_cofins, usuario_criacao, data_criacao) VALUES
  (110021, 100001, NULL, NULL, date '2020-01-01', '50', 1.65, 7.6, 1, 1, 'KOVRA', date '2020-01-01'),
  (110022, 100002, NULL, NULL, date '2020-01-01', '70', 0, 0, 0, 0, 'KOVRA', date '2020-01-01');
