-- The ICMS rules' days keep their time, as their editors write them.
ALTER TABLE kovra_fis.parametro_imp_ent_icms
  ALTER COLUMN data_inicial TYPE oracle.date, ALTER COLUMN data_final TYPE oracle.date,
  ALTER COLUMN data_criacao TYPE oracle.date, ALTER COLUMN data_alteracao TYPE oracle.date;
-- The entry-tax IPI rules: per category, optionally per supplier entity and fiscal
-- classification (null or 0 for any), with validity, the IPI situation, rate and flags an
-- incoming item takes.
CREATE TABLE IF NOT EXISTS kovra_fis.parametro_imp_ent_ipi (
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
-- The entry-tax PIS/COFINS rules: per category, optionally per regime (1 legal entity,
-- 2 individual, 3 final consumer), entity and classification, with the credit base and type,
-- the situation, both rates, the presumed credit and the credit flags.
CREATE TABLE IF NOT EXISTS kovra_fis.parametro_imp_ent_piscofins (
  id_parametro_imp_ent_piscofins numeric(10) PRIMARY KEY,
  sequencial_categoria_entrada   numeric(10) NOT NULL,
  enquadramento_estabelecimento  numeric(1),
  id_entidade                    numeric(10),
  data_inicial                   oracle.date,
  data_final                     oracle.date,
  codigo_base_credito            numeric(5),
  codigo_tipo_credito            numeric(5),
  codigo_situacao_tributaria     varchar(3),
  aliquota_pis                   numeric(7,4),
  aliquota_cofins                numeric(7,4),
  credito_presumido              numeric(7,4),
  usuario_criacao                varchar(30),
  data_criacao                   oracle.date,
  usuario_alteracao              varchar(30),
  data_alteracao                 oracle.date,
  id_classificacao_fiscal        numeric(10),
  credita_pis                    numeric(1),
  credita_cofins                 numeric(1)
);
-- The automatic rules an incoming item was given (0 or null: none).
ALTER TABLE kovra_mat.item_entrada
  ADD COLUMN IF NOT EXISTS id_parametro_imp_ent_icms      numeric(10),
  ADD COLUMN IF NOT EXISTS id_parametro_imp_ent_ipi       numeric(10),
  ADD COLUMN IF NOT EXISTS id_parametro_imp_ent_piscofins numeric(10);
