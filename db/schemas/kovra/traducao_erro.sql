-- User wording of database errors, read by KOVRA.PKG_ERRO: a message applies when its
-- pattern occurs in the error text (letter case aside); the longest pattern wins.
CREATE TABLE kovra.traducao_erro (
  padrao   varchar(200) PRIMARY KEY,
  mensagem varchar(4000) NOT NULL
);
