-- Delivery orders of the agricultural line: the company's, carrier's and
-- driver's contact data, units of measure, box conversion, and the rural
-- property a note delivers to.
ALTER TABLE kovra_fis.empresa
  ADD COLUMN IF NOT EXISTS endereco varchar(100),
  ADD COLUMN IF NOT EXISTS numero   varchar(10),
  ADD COLUMN IF NOT EXISTS telefone varchar(20),
  ADD COLUMN IF NOT EXISTS fax      varchar(20);

ALTER TABLE kovra_ven.transportadora
  ADD COLUMN IF NOT EXISTS endereco varchar(100),
  ADD COLUMN IF NOT EXISTS cidade   varchar(60),
  ADD COLUMN IF NOT EXISTS uf       varchar(2);

ALTER TABLE kovra_ven.romaneio ADD COLUMN IF NOT EXISTS nome_motorista varchar(60);

CREATE TABLE IF NOT EXISTS kovra_ven.unidade_medida (
  codigo_unidade_medida varchar(6) PRIMARY KEY,
  descricao             varchar(60)
);

-- Conversion method 'E': the quantity is in units of the box; otherwise in boxes.
ALTER TABLE kovra_ven.produto
  ADD COLUMN IF NOT EXISTS quantidade_caixa  numeric(15,4),
  ADD COLUMN IF NOT EXISTS metodo_conversao  varchar(1);

CREATE TABLE IF NOT EXISTS kovra_ven.propriedade_rural (
  id_propriedade_rural numeric(10) PRIMARY KEY,
  codigo_cliente  numeric(10),
  nome            varchar(100),
  endereco        varchar(100),
  complemento     varchar(200),
  cep             varchar(9),
  cidade          varchar(60),
  uf              varchar(2)
);
ALTER TABLE kovra_mat.nota_saida ADD COLUMN IF NOT EXISTS id_propriedade numeric(10);
