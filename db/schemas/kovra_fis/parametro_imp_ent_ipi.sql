-- The entry-tax IPI rules: per category, optionally per supplier entity and fiscal
-- classification (null or 0 for any), with validity, the IPI situation, rate and flags an
-- incoming item takes.
CREATE TABLE kovra_fis.parametro_imp_ent_ipi (
  id_parametro_imp_ent_ipi     numeric(10) PRIMARY KEY,
  sequencial_categoria_entrada numeric(10) NOT NULL,
  id_entidade                  numeric(10),
  data_inicial                 oracle.date,
  data_final                   oracle.date,
  codigo_situacao_tributaria   varchar(3),
  aliquota                     numeric(7,4),
  usuario_criacao              varchar(30),
  data_criacao                 oracle.date,
  usuario_alteracao            varchar(30),
  data_alteracao               oracle.date,
  id_classificacao_fiscal      numeric(10),
  credita_ipi                  numeric(1),
  debita_ipi                   numeric(1)
);
