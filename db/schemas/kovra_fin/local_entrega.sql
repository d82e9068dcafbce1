-- A client's delivery places besides his main address, and his own freight modality.
CREATE TABLE kovra_fin.local_entrega (
  sequencial_local_entrega numeric(10) PRIMARY KEY,
  codigo_cliente           numeric(10) NOT NULL,
  descricao                varchar(60),
  endereco                 varchar(100),
  numero                   varchar(10),
  bairro                   varchar(60),
  cidade                   varchar(60),
  cep                      varchar(10),
  uf                       varchar(2),
  id_integracao_ravex      varchar(30),
  id_cidade_ravex          varchar(30),
  id_uf_ravex              varchar(30),
  latitude                 varchar(20),
  longitude                varchar(20),
  -- What the SOAP trip of layout "R" reads besides: a delivery place's own code, and the sales
  -- representative's phone and e-mail on each note.
  codigo_local             varchar(30)
);
CREATE INDEX local_entrega_cliente ON kovra_fin.local_entrega (codigo_cliente);
