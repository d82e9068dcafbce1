-- The Carvela outbound-note forms: the printer port of each billing type, the ICMS group
-- rule's reduction, the classification's own code, the export container's currency and
-- exchange rate, and the CP plant's new address that its "NS"/99 notes print.
CREATE TABLE IF NOT EXISTS kovra_ven.tipo_faturamento (
  id_tipo_faturamento numeric(5) PRIMARY KEY,
  descricao           varchar(60),
  porta_impressora    varchar(100)   -- a Windows port name (LPT2, \\servidor\fila)
);
ALTER TABLE kovra_ven.item_grupo_icms
  ADD COLUMN IF NOT EXISTS reducao numeric(7,4),
  ADD COLUMN IF NOT EXISTS regime_ricms_decreto_49113 numeric(1) DEFAULT 0;
ALTER TABLE kovra_fin.cliente ADD COLUMN IF NOT EXISTS regime_ricms_decreto_49113 numeric(1) DEFAULT 0;
ALTER TABLE kovra_fis.classificacao_fiscal ADD COLUMN IF NOT EXISTS codigo_classificacao varchar(10);
ALTER TABLE kovra_ven.container
  ADD COLUMN IF NOT EXISTS id_invoice numeric(10),
  ADD COLUMN IF NOT EXISTS valor_taxa_cambio numeric(15,4);
CREATE TABLE IF NOT EXISTS kovra_ven.container_produto (
  id_container_produto numeric(10) PRIMARY KEY,
  sequencial_container numeric(10) NOT NULL,
  sequencial_produto   numeric(10)
);
ALTER TABLE kovra_ven.ordem_venda ADD COLUMN IF NOT EXISTS codigo_moeda numeric(5);
ALTER TABLE kovra.config_kovra
  ADD COLUMN IF NOT EXISTS carvelacp_nova_inscricao varchar(30) DEFAULT '123.456.789.110',
  ADD COLUMN IF NOT EXISTS carvelacp_novo_endereco varchar(100) DEFAULT 'RODOVIA SP 310, KM 152',
  ADD COLUMN IF NOT EXISTS carvelacp_nova_localidade varchar(100) DEFAULT 'DISTRITO INDUSTRIAL - CORVAL - SP - 13560-000';
