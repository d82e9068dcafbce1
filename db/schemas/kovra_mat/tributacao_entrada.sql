-- The tax lines of an incoming note (2 IPI, 3 PIS, 4 COFINS credited).
CREATE SEQUENCE kovra_mat.sq_tributacao_entrada;
CREATE TABLE kovra_mat.tributacao_entrada (
  id_tributacao_entrada      numeric(10) PRIMARY KEY,
  sequencial_nota_entrada    numeric(10) NOT NULL,
  id_tipo_imposto            numeric(3) NOT NULL,
  base_calculo               numeric(15,2),
  imposto_creditado          numeric(15,2),
  -- What the detail screen's areas read of a note: its tax lines, withholdings, payable
  -- titles, offset receivables, related documents, cost distribution, export invoices, the
  -- notes whose freight it pays and its attachments.
  codigo_tipo_tributacao     numeric(2) DEFAULT 1,
  aliquota                   numeric(9,4),
  codigo_natureza_operacao   numeric(5),
  origem                     varchar(1) DEFAULT 'O',
  -- The tax lines: what the header keys by hand and the package writes from the items.
  reducao_base_icms          numeric(9,4),
  imposto_calculado          numeric(15,2),
  id_tributacao_base         numeric(10),
  aliquota_icms_corresp      numeric(9,4),
  observacoes                varchar(500),
  destacado                  numeric(1) DEFAULT 1,
  id_tipo_retencao_irrf      numeric(10),
  liberado_imposto_creditado numeric(1) DEFAULT 0,
  diferencial_aliquota       numeric(7,4)
);
CREATE INDEX tributacao_entrada_nota ON kovra_mat.tributacao_entrada (sequencial_nota_entrada);
