-- What the invoicing run and the print contract of the invoiced notes write beyond the
-- notes: the entity's current account entries of a note, whose document becomes the
-- printed number, and the payable titles bound to a note (a split load list's notes).
CREATE SEQUENCE kovra_ven.sq_conta_corrente_entidade START WITH 1000;
CREATE TABLE kovra_ven.conta_corrente_entidade (
  id_conta_corrente_entidade     numeric(10) PRIMARY KEY,
  id_entidade                    numeric(10) NOT NULL,
  codigo_empresa                 numeric(6),
  sequencial_nota_saida          numeric(10),
  documento                      varchar(20),
  data_movimento                 oracle.date,
  historico                      varchar(200),
  valor                          numeric(15,2),
  tipo                           varchar(2),   -- CG purchase commission, FG purchase freight
  data_criacao                   oracle.date,
  sequencial_especie_comissao    numeric(5),
  sequencial_titulo_pagar        numeric(10),
  id_historico_comissao_entidade numeric(10),
  origem                         varchar(1)
);
CREATE INDEX conta_corrente_entidade_nota ON kovra_ven.conta_corrente_entidade (sequencial_nota_saida);
