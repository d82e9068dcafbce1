-- The favoured party's bank accounts, per paying entity.
CREATE TABLE kovra_fin.conta_corrente_entidade (
  id_conta_corrente_entidade numeric(10) PRIMARY KEY,
  id_entidade                numeric(10) NOT NULL,
  id_entidade_favorecido     numeric(10) NOT NULL,
  cnpj_cpf                   varchar(18),
  tipo_pessoa                varchar(1),
  codigo_banco               numeric(4),
  codigo_agencia             varchar(10),
  digito_agencia             varchar(2),
  conta_corrente             varchar(20),
  digito_conta               varchar(2),
  ativa                      numeric(1) DEFAULT 1
);
