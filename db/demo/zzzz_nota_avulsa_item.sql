-- What each tax situation lets the item form change: ICMS taxed (1) with or without a base
-- reduction, exempt or not taxed (2, 3), other (4); IPI and PIS/COFINS taxed at a rate or at
-- rate zero. The PIS/COFINS come from the item (method A).
UPDATE kovra_fis.situacao_tributaria t SET codigo_tipo_tributacao = v.tipo, codigo_tipo_reducao = v.reducao
  FROM (VALUES ('000', 1, 0), ('010', 1, 0), ('020', 1, 1), ('040', 2, 0), ('041', 3, 0), ('051', 1, 0), ('060', 3, 0),
               ('090', 4, 0), ('002', 1, 0), ('015', 1, 0), ('053', 1, 0), ('061', 3, 0)) v(codigo, tipo, reducao)
 WHERE t.codigo_situacao_tributaria = v.codigo;
UPDATE kovra_fis.situacao_tributaria_ipi t SET codigo_tipo_tributacao = v.tipo, tributado_aliquota_zero = v.zero
  FROM (VALUES ('50', 1, 0), ('51', 1, 1), ('52', 2, 0), ('53', 3, 0), ('99', 4, 0)) v(codigo, tipo, zero)
 WHERE t.codigo_situacao_ipi = v.codigo AND t.operacao = 'S';
UPDATE kovra_fis.situacao_tributaria_pis_cofins t SET codigo_tipo_tributacao = v.tipo, tributado_aliquota_zero = v.zero
  FROM (VALUES ('01', 1, 0), ('04', 1, 1), ('06', 1, 1), ('07', 2, 0), ('08', 3, 0), ('49', 4, 0)) v(codigo, tipo, zero)
 WHERE t.codigo_situacao_pis_cofins = v.codigo;
UPDATE kovra.config_kovra SET metodo_pis_cofins = 'METODO_A' WHERE metodo_pis_cofins IS NULL;
