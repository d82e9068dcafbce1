-- Documents of the managers: bank-slip homologation (the history of recorded keys and the
-- divergences of the latest check of each account and charging species) and cancellation settings.
CREATE SEQUENCE IF NOT EXISTS kovra_fin.sq_historico_homologacao;
CREATE TABLE IF NOT EXISTS kovra_fin.historico_homologacao (
  id_historico_homologacao  numeric(10) PRIMARY KEY,
  sequencial_conta_corrente numeric(10),
  id_especie_cobranca       numeric(5),
  tipo                      varchar(1),     -- 'B' bank slip
  sequencial_titulo_receber numeric(10),
  usuario                   varchar(30),
  data                      oracle.date
);
CREATE TABLE IF NOT EXISTS kovra_fin.divergencia_homologacao_boleto (
  sequencial_conta_corrente numeric(10),
  id_especie_cobranca       numeric(5),
  sequencial_titulo_receber numeric(10),
  campo_alterado            varchar(100),
  valor_antigo              varchar(4000),
  valor_novo                varchar(4000)
);

-- Cancellation of notes whose goods were loaded by reader: whether the company requires a
-- closed physical receipt when the sale is given up, and whether it makes that receipt itself.
ALTER TABLE kovra_ven.parametros
  ADD COLUMN IF NOT EXISTS exige_recepcao_cancelamento numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS realiza_recepcao_auto       numeric(1) DEFAULT 0;
