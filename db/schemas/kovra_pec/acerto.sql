-- Settlements of cattle purchase orders and the notes they hold, as the e-document
-- manager reads them (the purchase-order screens own these tables).
CREATE TABLE kovra_pec.acerto (
  id_acerto                  numeric(10) PRIMARY KEY,
  id_ordem_compra_gado       numeric(10) NOT NULL,
  codigo_empresa             numeric(6),
  encerrado                  numeric(1) DEFAULT 0,
  seq_nota_saida_devolucao   numeric(10),   -- outbound return note (KOVRA_NFE.NOTA_FISCAL.SEQUENCIAL_NOTA)
  seq_nota_entrada_devolucao numeric(10),   -- incoming return note
  valor_desconto             numeric(15,2),
  valor_funrural             numeric(15,2),
  valor_icms_origem          numeric(15,2),
  valor_adiantamento         numeric(15,2),
  valor_irrf                 numeric(15,2),
  valor_inss                 numeric(15,2),
  valor_csll                 numeric(15,2),
  data_acerto                oracle.date
);
