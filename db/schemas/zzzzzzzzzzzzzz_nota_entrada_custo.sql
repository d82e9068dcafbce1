-- Where an incoming invoice's value goes: the account a distribution row posts to, the notes
-- on the assets the invoice's items worked on, and the commission and freight closings a note
-- settles (a closing's kind, its calculation and whether its species pays it by a title of
-- its own).
ALTER TABLE kovra_mat.nota_entrada_custo ADD COLUMN IF NOT EXISTS codigo_conta_contabil numeric(10);
CREATE SEQUENCE IF NOT EXISTS kovra_mat.sq_nota_entrada_custo;
CREATE INDEX IF NOT EXISTS nota_entrada_custo_nota ON kovra_mat.nota_entrada_custo (sequencial_nota_entrada);
ALTER TABLE kovra_mat.historico_nota_equipamento DROP COLUMN IF EXISTS observacao;
ALTER TABLE kovra_mat.historico_nota_equipamento ADD COLUMN IF NOT EXISTS observacoes varchar(512);
CREATE SEQUENCE IF NOT EXISTS kovra_mat.sq_historico_nota_equipamento;
CREATE SEQUENCE IF NOT EXISTS kovra_mat.sq_nota_entrada_invoice;
CREATE UNIQUE INDEX IF NOT EXISTS nota_entrada_invoice_unica ON kovra_mat.nota_entrada_invoice (sequencial_nota_entrada, id_invoice);

ALTER TABLE kovra_fin.conta_corrente_agente
  ADD COLUMN IF NOT EXISTS valor                         numeric(15,2),
  ADD COLUMN IF NOT EXISTS id_historico_calculo_comissao numeric(10);
ALTER TABLE kovra_ven.conta_corrente_entidade
  ADD COLUMN IF NOT EXISTS tipo                           varchar(2),   -- CG purchase commission, FG purchase freight
  ADD COLUMN IF NOT EXISTS data_criacao                   oracle.date,
  ADD COLUMN IF NOT EXISTS sequencial_especie_comissao    numeric(5),
  ADD COLUMN IF NOT EXISTS sequencial_titulo_pagar        numeric(10),
  ADD COLUMN IF NOT EXISTS id_historico_comissao_entidade numeric(10),
  ADD COLUMN IF NOT EXISTS origem                         varchar(1);
ALTER TABLE kovra_fin.especie_comissao ADD COLUMN IF NOT EXISTS gerar_titulo numeric(1) DEFAULT 0;
ALTER TABLE kovra.config_kovra
  ADD COLUMN IF NOT EXISTS inicio_fechamento_comissao     oracle.date,
  ADD COLUMN IF NOT EXISTS ini_fechamento_comissao_compra oracle.date;
ALTER TABLE kovra_fis.bem ADD COLUMN IF NOT EXISTS codigo_identificador varchar(30);
-- the ledger's classification and whether an account is in use; the account a commitment
-- posts to for a company and cost object
ALTER TABLE kovra_fis.conta_contabil
  ADD COLUMN IF NOT EXISTS ativa         numeric(1) DEFAULT 1,
  ADD COLUMN IF NOT EXISTS classificacao varchar(30);
ALTER TABLE kovra_ger.empenho_conta ADD COLUMN IF NOT EXISTS codigo_conta_contabil numeric(10);
