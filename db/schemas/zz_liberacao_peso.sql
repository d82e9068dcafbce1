-- The company's outgoing mail account, and who answers to whom: the release of a
-- divergent truck weighing is mailed to the releasing supervisor's superiors.
ALTER TABLE kovra_fis.empresa
  ADD COLUMN smtp                          varchar(100),
  ADD COLUMN pop3                          numeric(5),
  ADD COLUMN mail_faturamento_saida        varchar(200),
  ADD COLUMN senha_faturamento             text,   -- kept encrypted (db/seguranca)
  ADD COLUMN porta                         numeric(5),
  ADD COLUMN possui_conexao_segura_ssl     numeric(1) DEFAULT 0,
  ADD COLUMN utiliza_autenticacao_servidor numeric(1) DEFAULT 0,
  ADD COLUMN gravar_senha_autenticacao     numeric(1) DEFAULT 0;

CREATE TABLE kovra_rh.funcionario_subordinado (
  codigo_funcionario numeric(10) NOT NULL,   -- the superior
  codigo_subordinado numeric(10) NOT NULL,
  PRIMARY KEY (codigo_funcionario, codigo_subordinado)
);
