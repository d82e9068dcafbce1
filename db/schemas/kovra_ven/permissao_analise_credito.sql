-- Who may ask for credit.
CREATE TABLE kovra_ven.permissao_analise_credito (
  usuario           varchar(30) PRIMARY KEY,
  solicitar_credito numeric(1) DEFAULT 0
);
