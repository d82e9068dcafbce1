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
-- The item's ICMS relief by the billing method (its reason, its adjustment code for the tax
-- books, whether the state's resolution grants it), and the IVA "Inciso" and "Casilla" of a
-- country-5860 company's item, with the IVA parameters of its material.
ALTER TABLE kovra_mat.item_entrada
  ADD COLUMN IF NOT EXISTS motivo_desoneracao_icms     numeric(2),
  ADD COLUMN IF NOT EXISTS cod_ajuste_icms_desonerado  varchar(10),
  ADD COLUMN IF NOT EXISTS possui_resolucao_icms_sefaz numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS iva_inciso                  varchar(10),
  ADD COLUMN IF NOT EXISTS iva_caixa                   varchar(10);
ALTER TABLE kovra_mat.material
  ADD COLUMN IF NOT EXISTS iva_codigo_cfop numeric(5),
  ADD COLUMN IF NOT EXISTS iva_rubro       varchar(3),
  ADD COLUMN IF NOT EXISTS iva_inciso      varchar(10),
  ADD COLUMN IF NOT EXISTS iva_caixa       varchar(10),
  ADD COLUMN IF NOT EXISTS iva_aliquota    numeric(7,4);
-- The adjustment code a relieved ICMS takes in the digital tax books, by state, purpose ('ID':
-- relieved ICMS) and entry category.
CREATE TABLE IF NOT EXISTS kovra_mat.categoria_ajustes_efd (
  uf                           varchar(2) NOT NULL,
  finalidade                   varchar(2) NOT NULL,
  sequencial_categoria_entrada numeric(10) NOT NULL,
  codigo_ajuste                varchar(10) NOT NULL,
  PRIMARY KEY (uf, finalidade, sequencial_categoria_entrada)
);
-- The PIS/COFINS credit an incoming item takes: the rate of the observation of its CFOP and
-- tax, and the presumed share of its fiscal classification.
ALTER TABLE kovra_mat.observacao_imposto ADD COLUMN IF NOT EXISTS aliquota numeric(7,4);
ALTER TABLE kovra_fis.classificacao_fiscal ADD COLUMN IF NOT EXISTS credito_presumido_pis_cofins numeric(7,4);
-- The PIS/COFINS rates a situation proposes, by the company's incidence (1, the default:
-- non-cumulative; else cumulative).
ALTER TABLE kovra_fis.situacao_tributaria_pis_cofins
  ADD COLUMN IF NOT EXISTS aliq_pis_nao_cumulativo    numeric(7,4),
  ADD COLUMN IF NOT EXISTS aliq_pis_cumulativo        numeric(7,4),
  ADD COLUMN IF NOT EXISTS aliq_cofins_nao_cumulativo numeric(7,4),
  ADD COLUMN IF NOT EXISTS aliq_cofins_cumulativo     numeric(7,4);
ALTER TABLE kovra_fis.empresa ADD COLUMN IF NOT EXISTS incidencia_trib_pis_cofins numeric(1);
-- The material lookup of an incoming item keeps to the supplier's own product codes.
ALTER TABLE kovra.config_kovra ADD COLUMN IF NOT EXISTS utiliza_material_fornecedor numeric(1) DEFAULT 0;
