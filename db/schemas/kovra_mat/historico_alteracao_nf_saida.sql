CREATE SEQUENCE kovra_mat.sq_historico_alteracao_nf_saida;
CREATE TABLE kovra_mat.historico_alteracao_nf_saida (
  id_historico_alteracao numeric(12) DEFAULT nextval('kovra_mat.sq_historico_alteracao_nf_saida'::regclass) PRIMARY KEY,
  sequencial_nota_saida  numeric(10) NOT NULL,
  data                   timestamp DEFAULT oracle.sysdate() NOT NULL,
  usuario                varchar(30) DEFAULT upper((SESSION_USER)::text) NOT NULL,
  nome_tabela            varchar(60) NOT NULL,
  nome_campo             varchar(4000) NOT NULL,
  valor_anterior         text,
  valor_novo             text
);
CREATE INDEX historico_alteracao_nf_saida_nota ON kovra_mat.historico_alteracao_nf_saida (sequencial_nota_saida);
