-- The formats of the retained ST an item may name.
CREATE OR REPLACE VIEW kovra_fis.vw_formato_icms_st_retido AS
  SELECT t.codigo::numeric(2) AS codigo, t.descricao::varchar(60) AS descricao
    FROM (VALUES (1, 'Retido anteriormente'), (2, 'Retido por substituição')) t(codigo, descricao);
