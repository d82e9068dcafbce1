-- Transport side of a load list: carrier, vehicle and crew, the cargo manifest's data,
-- toll vouchers, freight payment and the ties of export orders to batch-formation notes.

ALTER TABLE kovra_ven.transportadora
  ADD COLUMN IF NOT EXISTS mdfe_gerar numeric(1) DEFAULT 0;
ALTER TABLE kovra_fro.equipamento
  ADD COLUMN IF NOT EXISTS condicao_equipamento varchar(1);   -- 'P' own fleet, otherwise a third party's

-- The crew a vehicle goes out with by default.
CREATE TABLE IF NOT EXISTS kovra_ven.parametro_equipamento (
  codigo_equipamento numeric(10) PRIMARY KEY,
  codigo_motorista   numeric(10),
  codigo_entregador  numeric(10)
);
ALTER TABLE kovra_ven.parametro_equipamento
  ADD COLUMN IF NOT EXISTS codigo_motorista  numeric(10),
  ADD COLUMN IF NOT EXISTS codigo_entregador numeric(10);

CREATE TABLE IF NOT EXISTS kovra_ven.setor_entrega (
  id_setor_entrega     numeric(10) PRIMARY KEY,
  codigo_setor_entrega numeric(10),
  descricao            varchar(60)
);
ALTER TABLE kovra_ven.setor_entrega
  ADD COLUMN IF NOT EXISTS codigo_setor_entrega numeric(10),
  ADD COLUMN IF NOT EXISTS descricao            varchar(60);

-- CT-e orders: freight bought from a carrier (the issuer) and drawn on by its CT-e.
-- 'P' pending, 'A' partly used, 'F' closed, 'C' cancelled.
CREATE TABLE IF NOT EXISTS kovra_fis.cte_pedido (
  id_cte_pedido  numeric(10) PRIMARY KEY,
  codigo_empresa numeric(6),
  data_emissao   oracle.date,
  id_remetente   numeric(10),
  id_emitente    numeric(10),
  situacao       varchar(1)
);
ALTER TABLE kovra_fis.cte_pedido
  ADD COLUMN IF NOT EXISTS valor_pedido    numeric(15,2) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS valor_utilizado numeric(15,2) DEFAULT 0;

-- The entities with the columns the searches list.
ALTER TABLE kovra_ven.entidade ADD COLUMN IF NOT EXISTS nome varchar(100) GENERATED ALWAYS AS (razao_social) STORED;
DO $$ BEGIN
  IF to_regclass('kovra_ven.v_entidade') IS NULL THEN
    CREATE VIEW kovra_ven.v_entidade AS SELECT * FROM kovra_ven.entidade;
  END IF;
END $$;

-- Postal codes.
CREATE TABLE IF NOT EXISTS kovra_fin.cep (
  cep        varchar(9) PRIMARY KEY,
  logradouro varchar(100)
);
ALTER TABLE kovra_fin.cep ADD COLUMN IF NOT EXISTS logradouro varchar(100);
ALTER TABLE kovra_fin.cliente
  ADD COLUMN IF NOT EXISTS cep           varchar(9),
  ADD COLUMN IF NOT EXISTS nome_fantazia varchar(60);
ALTER TABLE kovra.config_kovra
  ADD COLUMN IF NOT EXISTS mascara_cnpj varchar(30) DEFAULT '99.999.999/9999-99;1;_';

-- GTIN of a product: the material's bar code, or the company's EAN of the product.
ALTER TABLE kovra_mat.material
  ADD COLUMN IF NOT EXISTS tipo_material       varchar(1),
  ADD COLUMN IF NOT EXISTS codigo_barra        varchar(20),
  ADD COLUMN IF NOT EXISTS padrao_codigo_barra varchar(4);
CREATE TABLE IF NOT EXISTS kovra_ven.produto_ean (
  id_produto_ean     numeric(10) PRIMARY KEY,
  codigo_empresa     numeric(6),
  sequencial_produto numeric(10),
  natureza           varchar(1),    -- 'P' product, 'M' material
  codigo_ean         varchar(20),
  padrao             varchar(4)
);
CREATE TABLE IF NOT EXISTS kovra_mat.ean_homologado (
  id_ean_homologado      numeric(10) PRIMARY KEY,
  contrato               varchar(12),
  faixa_produto_inicial  numeric(10),
  faixa_produto_final    numeric(10),
  padrao                 numeric(2)
);

-- The manifest's type lists.
CREATE OR REPLACE VIEW kovra_fis.v_tipo_carga AS
  SELECT v.codigo "Código", v.descricao "Descrição" FROM (VALUES
    ('01', 'Granel sólido'), ('02', 'Granel líquido'), ('03', 'Frigorificada'), ('04', 'Conteinerizada'),
    ('05', 'Carga Geral'), ('06', 'Neogranel'), ('07', 'Perigosa (granel sólido)'), ('08', 'Perigosa (granel líquido)'),
    ('09', 'Perigosa (carga frigorificada)'), ('10', 'Perigosa (conteinerizada)'), ('11', 'Perigosa (carga geral)'))
    v(codigo, descricao);
CREATE OR REPLACE VIEW kovra_fis.v_tipo_vale_pedagio AS
  SELECT v.codigo, v.descricao, v.codigo || ' - ' || v.descricao tipo FROM (VALUES
    ('01', 'TAG'), ('02', 'Cupom'), ('03', 'Cartão')) v(codigo, descricao);
CREATE OR REPLACE VIEW kovra_fis.v_combinacao_veicular AS
  SELECT v.codigo, v.descricao, v.codigo || ' - ' || v.descricao tipo FROM (VALUES
    ('02', 'Veículo Comercial 2 eixos'), ('03', 'Veículo Comercial 3 eixos'), ('04', 'Veículo Comercial 4 eixos'),
    ('05', 'Veículo Comercial 5 eixos'), ('06', 'Veículo Comercial 6 eixos'), ('07', 'Veículo Comercial 7 eixos'),
    ('08', 'Veículo Comercial 8 eixos'), ('09', 'Veículo Comercial 9 eixos'), ('10', 'Veículo Comercial 10 eixos'))
    v(codigo, descricao);
CREATE OR REPLACE VIEW kovra_fis.v_tipo_pagamento_frete AS
  SELECT v.codigo, v.descricao FROM (VALUES (0::numeric, 'Pagamento a Vista'), (1::numeric, 'Pagamento a Prazo'))
    v(codigo, descricao);
CREATE OR REPLACE VIEW kovra_fis.v_tipo_componente_frete AS
  SELECT v.codigo, v.descricao FROM (VALUES ('01', 'Vale Pedágio'), ('02', 'Impostos, taxas e contribuições'),
    ('03', 'Despesas (bancárias, meios de pagamento, outras)'), ('04', 'Frete'), ('99', 'Outros')) v(codigo, descricao);

CREATE TABLE kovra_fis.romaneio_vale_pedagio (
  id_romaneio_vale_pedagio numeric(10) PRIMARY KEY,
  sequencial_romaneio      numeric(10) NOT NULL,
  fornecedor_cnpj          varchar(18),
  num_comprovante          varchar(20),
  responsavel_cnpj         varchar(18),
  valor                    numeric(15,2),
  tipo                     varchar(2),
  combinacao_veicular      varchar(2)
);
CREATE INDEX romaneio_vale_pedagio_romaneio ON kovra_fis.romaneio_vale_pedagio (sequencial_romaneio);
CREATE SEQUENCE kovra_fis.sq_romaneio_vale_pedagio START 21600;

CREATE TABLE kovra_fis.romaneio_pagamento_frete (
  id_romaneio_pagamento_frete    numeric(10) PRIMARY KEY,
  sequencial_romaneio            numeric(10) NOT NULL,
  id_responsavel_pagamento       numeric(10),
  tipo_pagamento                 numeric(1),
  valor_total_frete              numeric(15,2),
  cnpj_epef                      varchar(18),
  codigo_banco                   numeric(4),
  agencia                        varchar(10),
  digito_agencia                 varchar(2),
  chave_pix                      varchar(60),
  valor_contrato                 numeric(15,2) NOT NULL DEFAULT 0,
  valor_adiantamento             numeric(15,2) NOT NULL DEFAULT 0,
  transporte_alto_desempenho     numeric(1) NOT NULL DEFAULT 0,
  permite_antecipar_adiantamento numeric(1) NOT NULL DEFAULT 0,
  antecipacao_parcela            numeric(1) NOT NULL DEFAULT 0
);
CREATE INDEX romaneio_pagamento_frete_romaneio ON kovra_fis.romaneio_pagamento_frete (sequencial_romaneio);
CREATE SEQUENCE kovra_fis.sq_romaneio_pagamento_frete START 21600;
CREATE TABLE kovra_fis.rom_componentes_pag_frete (
  id_rom_componentes_pag_frete numeric(10) PRIMARY KEY,
  id_romaneio_pagamento_frete  numeric(10) NOT NULL,
  tipo_componente              varchar(2),
  valor_componente             numeric(15,2),
  descricao                    varchar(60)
);
CREATE SEQUENCE kovra_fis.sq_rom_componentes_pag_frete START 21600;
CREATE TABLE kovra_fis.romaneio_pagamento_prazo (
  id_romaneio_pagamento_prazo numeric(10) PRIMARY KEY,
  id_romaneio_pagamento_frete numeric(10) NOT NULL,
  data_vencimento             oracle.date,
  valor_parcela               numeric(15,2)
);
CREATE SEQUENCE kovra_fis.sq_romaneio_pagamento_prazo START 21600;

-- Batch formation: outbound notes whose items carry a batch-formation operation code.
ALTER TABLE kovra_mat.natureza_operacao
  ADD COLUMN IF NOT EXISTS remessa_formacao_lote numeric(1) DEFAULT 0;
ALTER TABLE kovra_ven.categoria_pedido
  ADD COLUMN IF NOT EXISTS venda_exportacao_lote numeric(1) DEFAULT 0;
ALTER TABLE kovra_nfe.nota_fiscal
  ADD COLUMN IF NOT EXISTS especie varchar(10);
CREATE TABLE IF NOT EXISTS kovra_nfe.item_nota (
  id_item_nota   numeric(12) PRIMARY KEY,
  id_nota_fiscal numeric(10) NOT NULL
);
ALTER TABLE kovra_nfe.item_nota
  ADD COLUMN IF NOT EXISTS codigo_material numeric(10),
  ADD COLUMN IF NOT EXISTS cfop            numeric(6),
  ADD COLUMN IF NOT EXISTS quantidade      numeric(15,4),
  ADD COLUMN IF NOT EXISTS unidade_medida  varchar(6);
CREATE INDEX IF NOT EXISTS item_nota_nota ON kovra_nfe.item_nota (id_nota_fiscal);

-- An export row ties an order item to the batch note it leaves from; the order and
-- product the invoicing run reads follow from the item.
ALTER TABLE kovra_ven.item_pedido_exportacao
  ADD COLUMN IF NOT EXISTS sequencial_item_pedido numeric(10),
  ADD COLUMN IF NOT EXISTS codigo_material        numeric(10),
  ADD COLUMN IF NOT EXISTS numero_re              varchar(30),
  ADD COLUMN IF NOT EXISTS sequencial_nota_saida  numeric(10),
  ALTER COLUMN sequencial_pedido DROP NOT NULL,
  ALTER COLUMN sequencial_produto DROP NOT NULL;
CREATE SEQUENCE IF NOT EXISTS kovra_ven.sq_item_pedido_expedir START 21600;
CREATE OR REPLACE FUNCTION kovra_ven.item_pedido_exportacao_do_item() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
  IF NEW.sequencial_item_pedido IS NOT NULL THEN
    SELECT i.sequencial_pedido, i.sequencial_produto INTO NEW.sequencial_pedido, NEW.sequencial_produto
      FROM kovra_ven.item_pedido i WHERE i.sequencial_item_pedido = NEW.sequencial_item_pedido;
  END IF;
  RETURN NEW;
END $$;
CREATE TRIGGER item_pedido_exportacao_do_item BEFORE INSERT OR UPDATE ON kovra_ven.item_pedido_exportacao
  FOR EACH ROW EXECUTE FUNCTION kovra_ven.item_pedido_exportacao_do_item();

-- Orders with a return report do not count as valid exports.
CREATE TABLE IF NOT EXISTS kovra_ven.boletim_ocorrencia_dev (
  id_boletim_ocorrencia_dev numeric(10) PRIMARY KEY,
  sequencial_pedido         numeric(10)
);
ALTER TABLE kovra_ven.boletim_ocorrencia_dev ADD COLUMN IF NOT EXISTS sequencial_pedido numeric(10);

-- The weighing search lists the plate's state and the scale clerk's note.
ALTER TABLE kovra_pec.pesagem
  ADD COLUMN IF NOT EXISTS uf_placa   varchar(2),
  ADD COLUMN IF NOT EXISTS observacao varchar(200);
