-- The entry-tax PIS/COFINS rules: per category, optionally per regime (1 legal entity,
-- 2 individual, 3 final consumer), entity and classification, with the credit base and type,
-- the situation, both rates, the presumed credit and the credit flags.
CREATE TABLE kovra_fis.parametro_imp_ent_piscofins (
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
