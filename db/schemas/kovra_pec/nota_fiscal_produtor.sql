CREATE TABLE kovra_pec.nota_fiscal_produtor (
  id_nota_fiscal_produtor     numeric(10) PRIMARY KEY,
  id_ordem_compra_gado        numeric(10),
  id_propriedade_rural        numeric(10),
  numero_nota_fiscal_produtor varchar(20),
  data_emissao                oracle.date,
  valor_total                 numeric(15,2),
  aliquota_icms               numeric(7,2),
  serie                       varchar(3),
  especie                     varchar(5),
  id_entidade                 numeric(10),
  -- A producer note typed with its access key is an electronic one: a carrier's CT-e naming a
  -- paper producer note is matched only against the notes without a key.
  chave_acesso                varchar(44)
);
