-- Load-list detail, shipment on behalf of the acquirer: the access key of the acquirer's
-- sale note per order, the remittance note's link to it and the shipment's closing.
ALTER TABLE kovra_ven.categoria_pedido ADD COLUMN IF NOT EXISTS exigir_chave_adiquirente_roman numeric(1) DEFAULT 0;
ALTER TABLE kovra_ven.pedido ADD COLUMN IF NOT EXISTS codigo_cliente_remessa numeric(10);
ALTER TABLE kovra_ven.romaneio
  ADD COLUMN IF NOT EXISTS data_fechamento_remessa    oracle.date,
  ADD COLUMN IF NOT EXISTS usuario_fechamento_remessa varchar(30);

CREATE TABLE kovra_ven.nota_venda_adquirente (
  id_nota_venda_adquirente numeric(12) PRIMARY KEY,
  sequencial_romaneio      numeric(10) NOT NULL,
  sequencial_pedido        numeric(10) NOT NULL,
  chave_acesso_nota_venda  varchar(44)
);
CREATE INDEX nota_venda_adquirente_romaneio ON kovra_ven.nota_venda_adquirente (sequencial_romaneio);
CREATE SEQUENCE IF NOT EXISTS kovra_ven.sq_nota_venda_adquirente;

CREATE TABLE IF NOT EXISTS kovra_mat.nota_saida_documentos (
  id_nota_saida_documentos    numeric(12) PRIMARY KEY,
  sequencial_nota_saida       numeric(10) NOT NULL,
  id_nota_fiscal_referenciada numeric(10),
  chave_acesso                varchar(44)
);
CREATE SEQUENCE IF NOT EXISTS kovra_mat.sq_nota_saida_documento;
ALTER TABLE kovra_mat.nota_saida ADD COLUMN IF NOT EXISTS nfe_gerada numeric(3);   -- times its electronic data were generated
