-- What an NF-e item of the simple regime, of an import or with ST owed to the poverty fund
-- carries into the NF-e text: the simple regime's ICMS credit, the import tax with its customs
-- expenses and IOF, the poverty fund's share of the ST charged (CSTs 10, 30, 70, 90) and of the
-- ST retained before (CST 60); the import declaration's third party (an import on another's
-- account or to order) and each addition's discount and drawback. The ST and ICMS values stay
-- net of their poverty-fund shares, as the item's ICMS already is.
-- The revert leaves the columns (the views read them), so a deploy after it finds them.
ALTER TABLE kovra_nfe.item_nota_fiscal
  ADD COLUMN IF NOT EXISTS aliquota_credito_sn numeric(7,4),
  ADD COLUMN IF NOT EXISTS valor_credito_sn numeric(15,2),
  ADD COLUMN IF NOT EXISTS base_ii numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_despesas_aduaneiras numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_ii numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_iof numeric(15,2),
  ADD COLUMN IF NOT EXISTS base_fcp_st numeric(15,2),
  ADD COLUMN IF NOT EXISTS aliquota_fcp_st numeric(7,4),
  ADD COLUMN IF NOT EXISTS valor_fcp_st numeric(15,2),
  ADD COLUMN IF NOT EXISTS base_fcp_st_retido numeric(15,2),
  ADD COLUMN IF NOT EXISTS aliquota_fcp_st_retido numeric(7,4),
  ADD COLUMN IF NOT EXISTS valor_fcp_st_retido numeric(15,2);
COMMENT ON COLUMN kovra_nfe.item_nota_fiscal.aliquota_credito_sn IS 'simple regime: rate of the ICMS credit the buyer may take (pCredSN)';
COMMENT ON COLUMN kovra_nfe.item_nota_fiscal.valor_credito_sn IS 'simple regime: ICMS credit the buyer may take (vCredICMSSN)';
COMMENT ON COLUMN kovra_nfe.item_nota_fiscal.base_ii IS 'import tax base (vBC of the II group)';
COMMENT ON COLUMN kovra_nfe.item_nota_fiscal.valor_despesas_aduaneiras IS 'customs expenses of the import (vDespAdu)';
COMMENT ON COLUMN kovra_nfe.item_nota_fiscal.valor_ii IS 'import tax (vII)';
COMMENT ON COLUMN kovra_nfe.item_nota_fiscal.valor_iof IS 'IOF of the import (vIOF)';
COMMENT ON COLUMN kovra_nfe.item_nota_fiscal.base_fcp_st IS 'poverty fund''s base on the ST charged';
COMMENT ON COLUMN kovra_nfe.item_nota_fiscal.aliquota_fcp_st IS 'poverty fund''s rate on the ST charged';
COMMENT ON COLUMN kovra_nfe.item_nota_fiscal.valor_fcp_st IS 'poverty fund''s share of the ST charged, not in valor_icms_st';
COMMENT ON COLUMN kovra_nfe.item_nota_fiscal.base_fcp_st_retido IS 'poverty fund''s base on the ST retained before (CST 60)';
COMMENT ON COLUMN kovra_nfe.item_nota_fiscal.aliquota_fcp_st_retido IS 'poverty fund''s rate on the ST retained before (CST 60)';
COMMENT ON COLUMN kovra_nfe.item_nota_fiscal.valor_fcp_st_retido IS 'poverty fund''s share of the ST retained before (CST 60)';
ALTER TABLE kovra_nfe.item_nota_fiscal_di
  ADD COLUMN IF NOT EXISTS cpf_cnpj_terceiro varchar(18),
  ADD COLUMN IF NOT EXISTS uf_terceiro varchar(2);
COMMENT ON COLUMN kovra_nfe.item_nota_fiscal_di.cpf_cnpj_terceiro IS 'tax number of the buyer or orderer of an import on another''s account or to order';
COMMENT ON COLUMN kovra_nfe.item_nota_fiscal_di.uf_terceiro IS 'state of the buyer or orderer of an import on another''s account or to order';
ALTER TABLE kovra_nfe.item_nota_fiscal_adicao
  ADD COLUMN IF NOT EXISTS valor_desconto numeric(15,2),
  ADD COLUMN IF NOT EXISTS numero_drawback varchar(20);
COMMENT ON COLUMN kovra_nfe.item_nota_fiscal_adicao.valor_desconto IS 'discount of the addition (vDescDI)';
COMMENT ON COLUMN kovra_nfe.item_nota_fiscal_adicao.numero_drawback IS 'drawback concession of the addition (nDraw)';
SET LOCAL check_function_bodies = off;
\ir ../../views/nfe_envio.sql
