CREATE TABLE kovra_mat.material (
  codigo_material               numeric(10) PRIMARY KEY,
  codigo_unidade_medida         varchar(6),
  descricao                     varchar(100),
  codigo_tipo_item_efd          varchar(2),   -- KOVRA_FIS.TIPO_ITEM_EFD
  -- GTIN of a product: the material's bar code, or the company's EAN of the product.
  tipo_material                 varchar(1),
  codigo_barra                  varchar(20),
  padrao_codigo_barra           varchar(4),
  codigo_produto_anp            varchar(9),
  descricao_produto_anp         varchar(100),
  habilita_faturamento          numeric(1) DEFAULT 1,
  id_classificacao_fiscal       numeric(10),
  utiliza_lote_validade         varchar(1) DEFAULT 'N',
  situacao                      varchar(1) DEFAULT 'D',   -- 'B' blocked
  codigo_almoxarifado           numeric(6),
  aplicacao_direta              numeric(1),
  destaca_ipi_base_calculo_icms numeric(1),
  iva_codigo_cfop               numeric(5),
  iva_rubro                     varchar(3),
  iva_inciso                    varchar(10),
  iva_caixa                     varchar(10),
  iva_aliquota                  numeric(7,4),
  codigo_grupo                  numeric(6),
  peso_liquido                  numeric(15,4),
  peso_bruto                    numeric(15,4),
  codigo_familia                numeric(5)
);
