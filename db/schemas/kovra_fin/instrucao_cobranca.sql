-- Collection instructions: a customer's standing ones and those of a title. An
-- instruction that changes the abatement ("A") carries its amount as complement.
CREATE TABLE kovra_fin.instrucao_cobranca (
  id_instrucao_cobranca  numeric(5) PRIMARY KEY,
  descricao              varchar(60),
  campo_modificacao      varchar(1),
  tipo_complemento       varchar(1),   -- "N" numeric
  -- The instruction catalogue and a title's instructions, as the editor's tab keeps them.
  -- 1: takes a complement
  complemento            numeric(1) DEFAULT 0,
  visivel_titulo_receber numeric(1) DEFAULT 1,
  necessita_aprovacao    numeric(1) DEFAULT 0,
  atualiza_titulo        numeric(1) DEFAULT 0,
  tipo_modificacao       varchar(1),   -- S subtracts
  gera_remessa           numeric(1) DEFAULT 0
);
