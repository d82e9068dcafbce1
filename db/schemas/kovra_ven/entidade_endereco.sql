-- The postal address of an entity as the notes write it.
CREATE TABLE kovra_ven.entidade_endereco (
  id_entidade        numeric(10) PRIMARY KEY REFERENCES kovra_ven.entidade(id_entidade) ON DELETE CASCADE,
  logradouro         varchar(60),
  numero_endereco    varchar(60),
  complemento        varchar(60),
  bairro             varchar(60),
  codigo_municipio   numeric(7),
  municipio          varchar(60),
  cep                varchar(9),
  inscricao_estadual varchar(20),
  fone               varchar(14)
);
