-- The DIEF ST operations of outbound items: 1 with ICMS ST on the item, 2 to 4 without.
CREATE OR REPLACE VIEW kovra_fis.v_op_st_dief_saida AS
  SELECT t.codigo::varchar(5) AS codigo, t.descricao::varchar(100) AS descricao
    FROM (VALUES ('1', 'Saída com ICMS ST retido pelo remetente'),
                 ('2', 'Saída de mercadoria com ICMS ST retido anteriormente'),
                 ('3', 'Saída com ICMS ST a recolher pelo destinatário'),
                 ('4', 'Saída sem retenção de ICMS ST')) t(codigo, descricao);
