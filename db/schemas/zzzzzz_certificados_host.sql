-- The host's certificate forms: the document a batch travelled with, the parts a product is
-- certified as, and the rows of the loose-sheet form.
ALTER TABLE kovra_pcp.lote_entrada
  ADD COLUMN IF NOT EXISTS id_item_pedido_lote numeric(12),   -- the packed box it was shipped as
  ADD COLUMN IF NOT EXISTS tipo_documento      varchar(1),    -- 'G' transit guide, 'C' certificate
  ADD COLUMN IF NOT EXISTS numero_documento    numeric(10);
CREATE INDEX IF NOT EXISTS lote_entrada_item_pedido_lote ON kovra_pcp.lote_entrada (id_item_pedido_lote);

-- whether the freight is added to the note (one guide's closing block asks)
ALTER TABLE kovra_ven.parametros ADD COLUMN IF NOT EXISTS soma_frete_nota numeric(1) DEFAULT 0;

-- A product certified as several parts: each with its description, a quantity factor and
-- a share of the weight in percent (0: the product's own).
CREATE TABLE IF NOT EXISTS kovra_ven.composicao_certificado (
  sequencial_produto numeric(10) NOT NULL REFERENCES kovra_ven.produto,
  item               numeric(3) NOT NULL,
  descricao          varchar(100) NOT NULL,
  quantidade         numeric(15,4) DEFAULT 0,
  percentual         numeric(7,4) DEFAULT 0,
  PRIMARY KEY (sequencial_produto, item)
);

-- Oracle's session-private temporary table of the loose-sheet form: the view of the ERP's
-- name shows the current session's rows only.
CREATE TABLE IF NOT EXISTS kovra_ven.temp_certificado_avulsa_sessao (
  sessao             text NOT NULL DEFAULT kovra.sessao_atual(),
  ordem              bigserial,
  sequencial_produto numeric(10) NOT NULL,
  peso               numeric(15,3) DEFAULT 0,
  volume             numeric(15,2) DEFAULT 0,
  natureza           varchar(30)
);
CREATE INDEX IF NOT EXISTS temp_certificado_avulsa_sessao_i ON kovra_ven.temp_certificado_avulsa_sessao (sessao);
CREATE TRIGGER descarta_sessoes_encerradas BEFORE INSERT ON kovra_ven.temp_certificado_avulsa_sessao
  FOR EACH STATEMENT EXECUTE FUNCTION kovra.descarta_sessoes_encerradas();
CREATE VIEW kovra_ven.temp_certificado_avulsa AS
  SELECT sequencial_produto, peso, volume, natureza, ordem
    FROM kovra_ven.temp_certificado_avulsa_sessao
   WHERE sessao = kovra.sessao_atual();
