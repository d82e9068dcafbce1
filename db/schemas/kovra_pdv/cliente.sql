CREATE TABLE kovra_pdv.cliente (
  codigo_cliente        numeric(10) PRIMARY KEY,
  razao_social          varchar(100),
  endereco              varchar(100),
  numero_endereco       varchar(10),
  bairro                varchar(60),
  cidade                varchar(60),
  uf                    varchar(2),
  -- What a point-of-sale coupon's TX2 reads besides its own first columns: the recipient's
  -- address (customer or rural property), registrations, the items' ICMS by situation, IPI,
  -- PIS/COFINS values, benefit code and relief, the sale's discounts and additions, the card
  -- operators behind a receipt and the terminal's technical responsible.
  cep                   varchar(10),
  codigo_municipio      numeric(7),
  fone                  varchar(20),
  inscricao_estadual    varchar(20),
  suframa               varchar(9),
  tipo_pessoa           varchar(1),
  nao_contribuinte_icms numeric(1) DEFAULT 0
);
