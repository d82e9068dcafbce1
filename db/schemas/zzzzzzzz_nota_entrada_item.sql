-- What the incoming item's screen reads beyond the header's items: the item's purchase unit,
-- its ICMS base by guideline price and the retention's tax and service types; the material's
-- state, warehouse, direct application and IPI-in-the-ICMS-base flag; the category's asset
-- control; whether a PIS/COFINS situation enters the average cost.
ALTER TABLE kovra_mat.item_entrada
  ADD COLUMN IF NOT EXISTS codigo_unidade_medida varchar(6),
  ADD COLUMN IF NOT EXISTS modalidade_icms       numeric(1),   -- 1: base by the guideline price
  ADD COLUMN IF NOT EXISTS valor_unitario_pauta  numeric(15,6),
  ADD COLUMN IF NOT EXISTS codigo_tipo_imposto   numeric(5),
  ADD COLUMN IF NOT EXISTS codigo_tipo_servico   numeric(5);
ALTER TABLE kovra_mat.material
  ADD COLUMN IF NOT EXISTS situacao                      varchar(1) DEFAULT 'D',  -- 'B' blocked
  ADD COLUMN IF NOT EXISTS codigo_almoxarifado           numeric(6),
  ADD COLUMN IF NOT EXISTS aplicacao_direta              numeric(1),
  ADD COLUMN IF NOT EXISTS destaca_ipi_base_calculo_icms numeric(1);
ALTER TABLE kovra_mat.categoria_nota_entrada
  ADD COLUMN IF NOT EXISTS controle_patrimonial          numeric(1),
  ADD COLUMN IF NOT EXISTS operacao_controle_patrimonial varchar(20);  -- its first letter: 'A', 'R' or 'T'
ALTER TABLE kovra_fis.situacao_tributaria_pis_cofins ADD COLUMN IF NOT EXISTS incide_custo_medio numeric(1);
-- A company may have "DIF (+)" ticked on every item that carries a rate differential.
ALTER TABLE kovra_mat.parametro_materiais ADD COLUMN IF NOT EXISTS marcar_auto_nota_entrada_difal numeric(1);
-- The DIFAL an item shares between the states, and the form its DIFAL was worked out in.
ALTER TABLE kovra_mat.item_entrada
  ADD COLUMN IF NOT EXISTS forma_calculo_difal            varchar(1),   -- 'U' single base, 'D' double
  ADD COLUMN IF NOT EXISTS difal_base_icms_destino        numeric(15,2),
  ADD COLUMN IF NOT EXISTS difal_aliquota_icms_destino    numeric(7,4),
  ADD COLUMN IF NOT EXISTS difal_aliquota_reducao_destino numeric(7,4),
  ADD COLUMN IF NOT EXISTS difal_percentual_partilha      numeric(7,4),
  ADD COLUMN IF NOT EXISTS difal_aliquota_interestadual   numeric(7,4),
  ADD COLUMN IF NOT EXISTS difal_valor_icms_inicio        numeric(15,2),
  ADD COLUMN IF NOT EXISTS difal_valor_icms_destino       numeric(15,2),
  ADD COLUMN IF NOT EXISTS difal_percentual_pobreza       numeric(7,4),
  ADD COLUMN IF NOT EXISTS difal_valor_combate_pobreza    numeric(15,2);
-- The monophasic fuel ICMS of an item: its blend index and the ICMS of the operation and the
-- deferred part.
ALTER TABLE kovra_mat.item_entrada
  ADD COLUMN IF NOT EXISTS percentual_indice_mistura numeric(7,4),
  ADD COLUMN IF NOT EXISTS vicmsmonoop               numeric(15,2),
  ADD COLUMN IF NOT EXISTS vicmsmonodif              numeric(15,2);
