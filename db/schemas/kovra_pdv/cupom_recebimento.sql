CREATE TABLE kovra_pdv.cupom_recebimento (
  id_cupom_recebimento  numeric(15) PRIMARY KEY,
  id_cupom              numeric(15) NOT NULL,
  id_forma_pagamento    numeric(10),
  origem                varchar(1) DEFAULT 'M',
  valor                 numeric(15,2),
  operacao_cartao       varchar(3),
  cancelado             varchar(3),
  administradora_cartao varchar(60),
  operadora_descricao   varchar(60),
  protocolo_autorizacao varchar(40),
  recebimento_enviado   numeric(1) DEFAULT 1,
  id_cartao_operadora   numeric(10),
  id_rede_cartao        numeric(10)
);
