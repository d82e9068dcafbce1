-- What the manager's CT-e and trip tabs and the DACTE conference read beyond the CT-e's own
-- tables: the load mode and payment of a CT-e, the category issued outside the system, the
-- note's own plate and load list (notes without an order) and the CNPJ
-- mask of the stub list.
ALTER TABLE kovra_fis.cte
  ADD COLUMN IF NOT EXISTS mrodo_lotacao   numeric(1) DEFAULT 0,   -- 1: full-load road haul
  ADD COLUMN IF NOT EXISTS forma_pagamento numeric(1) DEFAULT 0;   -- 0 paid, 1 to pay, 2 other
ALTER TABLE kovra_fis.categoria_cte
  ADD COLUMN IF NOT EXISTS documento_emitido_fora_sistema numeric(1) DEFAULT 0;

ALTER TABLE kovra_nfe.nota_fiscal
  ADD COLUMN IF NOT EXISTS placa_veiculo       varchar(8),
  ADD COLUMN IF NOT EXISTS sequencial_romaneio numeric(10);

-- 99.999.999/9999-99 for 14 digits, 999.999.999-99 for 11, the text as it is otherwise.
CREATE OR REPLACE FUNCTION kovra.formata_cnpj(p_cnpj varchar) RETURNS varchar
LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE length(regexp_replace(coalesce(p_cnpj, ''), '[^0-9]', '', 'g'))
           WHEN 14 THEN regexp_replace(regexp_replace(p_cnpj, '[^0-9]', '', 'g'),
                                       '^(..)(...)(...)(....)(..)$', '\1.\2.\3/\4-\5')
           WHEN 11 THEN regexp_replace(regexp_replace(p_cnpj, '[^0-9]', '', 'g'),
                                       '^(...)(...)(...)(..)$', '\1.\2.\3-\4')
           ELSE p_cnpj END
$$;
