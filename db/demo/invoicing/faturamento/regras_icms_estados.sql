-- Demo rows: the internal ICMS rate and poverty fund of each state on the taxed ICMS rules
-- that were written with the interstate rate out of Goiás (CFOP 6...), which a consumer's
-- DIFAL and the tax substitution read; the Centre-West's rules were written for sales inside
-- the state and their rate is the state's own for the goods.
WITH interna (uf, aliquota, fundo) AS (VALUES
  ('AC', 19, 0), ('AL', 19, 1), ('AP', 18, 0), ('AM', 20, 0), ('BA', 20.5, 0), ('CE', 20, 0), ('DF', 20, 0),
  ('ES', 17, 0), ('GO', 19, 0), ('MA', 23, 0), ('MT', 17, 0), ('MS', 17, 0), ('MG', 18, 0), ('PA', 19, 0),
  ('PB', 20, 0), ('PR', 19.5, 0), ('PE', 20.5, 0), ('PI', 22.5, 0), ('RJ', 20, 2), ('RN', 20, 0), ('RS', 17, 0),
  ('RO', 19.5, 0), ('RR', 20, 0), ('SC', 17, 0), ('SP', 18, 0), ('SE', 20, 0), ('TO', 20, 0))
UPDATE kovra_ven.item_grupo_icms g
   SET aliquota_interna_dest_difal = coalesce(g.aliquota_interna_dest_difal, i.aliquota),
       icms_interno = coalesce(g.icms_interno, i.aliquota),
       tipo_fundo_pobreza_difal = CASE WHEN i.fundo > 0 THEN coalesce(g.tipo_fundo_pobreza_difal, 'G') ELSE g.tipo_fundo_pobreza_difal END,
       aliquota_fundo_pobreza_difal = CASE WHEN i.fundo > 0 THEN coalesce(g.aliquota_fundo_pobreza_difal, i.fundo)
                                           ELSE g.aliquota_fundo_pobreza_difal END
  FROM interna i
 WHERE g.destino = i.uf AND coalesce(g.aliquota_icms, 0) > 0 AND g.cfop LIKE '6%';

-- The goods the order screen offers agent 26001 beside the loin (the sausage box, the pork
-- loin, the liver, the shoulder and the barbecue kit) are taxed as the loin is: no sale of
-- them could be typed without an ICMS group.
UPDATE kovra_ven.produto SET id_grupo_icms = 1
 WHERE sequencial_produto IN (72002, 72003, 72004, 72006, 72007) AND id_grupo_icms IS NULL;
