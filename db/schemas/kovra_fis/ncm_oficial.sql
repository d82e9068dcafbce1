-- The official NCM table (Nomenclatura Comum do Mercosul) the registers check a fiscal
-- classification's and a product's NCM against: its codes and descriptions, with the act and
-- date of the table they were taken from.
CREATE TABLE kovra_fis.ncm_oficial (
  codigo_ncm varchar(8) PRIMARY KEY,   -- eight digits, no dots
  descricao  varchar(400) NOT NULL,
  vigencia   date NOT NULL,            -- the table's date
  fonte      varchar(200) NOT NULL     -- the act that published it
);
