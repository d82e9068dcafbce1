-- The mapping of a supplier's NF-e or CT-e into an incoming invoice: what the category asks of
-- the screen, what the import writes into the header and the items, and the memory that maps
-- the next document of the same supplier and category by itself.
ALTER TABLE kovra_mat.categoria_nota_entrada
  ADD COLUMN IF NOT EXISTS servicos                      numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS empenho_frete                 numeric(10),
  ADD COLUMN IF NOT EXISTS objeto_custo_frete            numeric(10),
  ADD COLUMN IF NOT EXISTS permitir_transp_interestadual numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS obter_conta_doc_referenciado  numeric(1) DEFAULT 0;
ALTER TABLE kovra_mat.nota_entrada
  ADD COLUMN IF NOT EXISTS base_icms                     numeric(15,2),
  ADD COLUMN IF NOT EXISTS aliquota_icms                 numeric(7,4),
  ADD COLUMN IF NOT EXISTS valor_icms                    numeric(15,2),
  ADD COLUMN IF NOT EXISTS isentos_icms                  numeric(15,2),
  ADD COLUMN IF NOT EXISTS outras_icms                   numeric(15,2),
  ADD COLUMN IF NOT EXISTS base_ipi                      numeric(15,2),
  ADD COLUMN IF NOT EXISTS aliquota_ipi                  numeric(7,4),
  ADD COLUMN IF NOT EXISTS isentos_ipi                   numeric(15,2),
  ADD COLUMN IF NOT EXISTS outras_ipi                    numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_transferido             numeric(15,2),
  ADD COLUMN IF NOT EXISTS usuario                       varchar(30),
  ADD COLUMN IF NOT EXISTS data_livro                    oracle.date,
  ADD COLUMN IF NOT EXISTS uf                            varchar(2),
  ADD COLUMN IF NOT EXISTS complemento                   numeric(1),
  ADD COLUMN IF NOT EXISTS impressao_base_icms           numeric(1),
  ADD COLUMN IF NOT EXISTS necessita_ajuste_manual       numeric(1),
  ADD COLUMN IF NOT EXISTS acerto_pessoa_juridica        numeric(1),
  ADD COLUMN IF NOT EXISTS sequencial_condicao_pagamento numeric(10),
  ADD COLUMN IF NOT EXISTS arquivo_xml                   text;
-- The account of a cost row (the import writes the one its split gives).
ALTER TABLE kovra_mat.objeto_custo_item_entrada ADD COLUMN IF NOT EXISTS codigo_empenho numeric(10);
ALTER TABLE kovra.config_kovra ADD COLUMN IF NOT EXISTS inicio_baixa_oc_fechamento oracle.date;

-- The supplier's own code of a material, with its own key, the material's name and unit.
ALTER TABLE kovra_mat.material_fornecedor
  ADD COLUMN IF NOT EXISTS sequencial_material_fornecedor numeric(10),
  ADD COLUMN IF NOT EXISTS descricao                      varchar(60),
  ADD COLUMN IF NOT EXISTS codigo_unidade_medida          varchar(6);
CREATE SEQUENCE IF NOT EXISTS kovra_mat.sq_material_fornecedor;
-- 1: the material's default unit, which an import never rewrites.
ALTER TABLE kovra_mat.conversao_unidade ADD COLUMN IF NOT EXISTS unidade_default numeric(1) DEFAULT 0;
CREATE OR REPLACE VIEW kovra_mat.v_conversao_unidade AS
  SELECT c.codigo_material, c.unidade_medida_conversao, c.fator fator_conversao, c.unidade_default
    FROM kovra_mat.conversao_unidade c;
-- The materials as the lookups and the mapping read them (name, principal unit, state).
CREATE OR REPLACE VIEW kovra_mat.v_material AS
  SELECT m.codigo_material, m.descricao nome, m.codigo_unidade_medida, m.situacao, m.id_classificacao_fiscal,
         m.codigo_almoxarifado, m.aplicacao_direta, m.destaca_ipi_base_calculo_icms,
         CAST(NULL AS varchar(20)) codigo_produto_importacao
    FROM kovra_mat.material m;

-- The category's translations of the supplier's CFOP and tax situations.
CREATE TABLE IF NOT EXISTS kovra_mat.depara_natureza_operacao (
  id_depara_natureza_operacao   numeric(10) PRIMARY KEY,
  sequencial_categoria_entrada  numeric(10) NOT NULL,
  codigo_natureza_operacao_de   varchar(6) NOT NULL,
  codigo_natureza_operacao_para varchar(6),
  UNIQUE (sequencial_categoria_entrada, codigo_natureza_operacao_de)
);
CREATE SEQUENCE IF NOT EXISTS kovra_mat.sq_depara_natureza_operacao;
CREATE TABLE IF NOT EXISTS kovra_mat.depara_situacao_tributaria (
  id_depara_st                 numeric(10) PRIMARY KEY,
  sequencial_categoria_entrada numeric(10) NOT NULL,
  codigo_st_de                 varchar(4) NOT NULL,
  codigo_st_para               varchar(4),
  UNIQUE (sequencial_categoria_entrada, codigo_st_de)
);
CREATE SEQUENCE IF NOT EXISTS kovra_mat.sq_depara_situacao_tributaria;
CREATE TABLE IF NOT EXISTS kovra_mat.depara_situacao_tributaria_ipi (
  id_depara_st_ipi             numeric(10) PRIMARY KEY,
  sequencial_categoria_entrada numeric(10) NOT NULL,
  codigo_situacao_ipi_de       varchar(3) NOT NULL,
  codigo_situacao_ipi_para     varchar(3),
  UNIQUE (sequencial_categoria_entrada, codigo_situacao_ipi_de)
);
CREATE SEQUENCE IF NOT EXISTS kovra_mat.sq_depara_situacao_tributaria_ipi;
CREATE TABLE IF NOT EXISTS kovra_mat.depara_st_pis_cofins (
  id_depara_st_pis_cofins      numeric(10) PRIMARY KEY,
  sequencial_categoria_entrada numeric(10) NOT NULL,
  codigo_st_pis_cofins_de      varchar(3) NOT NULL,
  codigo_st_pis_cofins_para    varchar(3),
  UNIQUE (sequencial_categoria_entrada, codigo_st_pis_cofins_de)
);
CREATE SEQUENCE IF NOT EXISTS kovra_mat.sq_depara_st_pis_cofins;
-- What a carrier's CT-e service ("FRETE") becomes for a category.
CREATE TABLE IF NOT EXISTS kovra_mat.parametro_import_xml_cte (
  id_parametro_import_xml_cte  numeric(10) PRIMARY KEY,
  sequencial_categoria_entrada numeric(10) NOT NULL,
  material_descricao_de        varchar(60) NOT NULL,
  codigo_material              numeric(10) NOT NULL,
  unidade_medida               varchar(6),
  cst_icms                     varchar(4),
  aliquota_icms                numeric(7,4),
  cst_ipi                      varchar(3),
  aliquota_ipi                 numeric(7,4),
  cst_pis_cofins               varchar(3),
  aliquota_pis                 numeric(7,4),
  aliquota_cofins              numeric(7,4)
);
CREATE SEQUENCE IF NOT EXISTS kovra_mat.sq_parametro_import_xml_cte;
-- The company's states whose categories let freight take interstate CFOPs inside the state.
CREATE TABLE IF NOT EXISTS kovra_mat.categoria_excecao_uf_cfop (
  uf                           varchar(2) NOT NULL,
  sequencial_categoria_entrada numeric(10) NOT NULL,
  PRIMARY KEY (uf, sequencial_categoria_entrada)
);
-- What the tax authority answered about an imported NF-e, for the divergence report.
CREATE TABLE IF NOT EXISTS kovra_mat.divergencias_sefaz (
  codigo_retorno_sefaz varchar(5) PRIMARY KEY,
  descricao_sefaz      varchar(255)
);
CREATE TABLE IF NOT EXISTS kovra_mat.divergencia_xml (
  id_divergencia_xml   numeric(10) PRIMARY KEY,
  codigo_empresa       numeric(10) NOT NULL,
  chave_nfe            varchar(44),
  codigo_retorno_sefaz varchar(5),
  data_importacao      oracle.date,
  usuario_importacao   varchar(30)
);
CREATE SEQUENCE IF NOT EXISTS kovra_mat.sq_divergencia_xml;
-- 1: the order category ships goods to storage, whose return an incoming note records.
ALTER TABLE kovra_ven.categoria_pedido ADD COLUMN IF NOT EXISTS remessa_armazenagem numeric(1) DEFAULT 0;
