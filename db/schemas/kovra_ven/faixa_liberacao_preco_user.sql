CREATE TABLE kovra_ven.faixa_liberacao_preco_user (
  id_faixa_liberacao_preco numeric(10) NOT NULL REFERENCES kovra_ven.faixa_liberacao_preco(id_faixa_liberacao_preco),
  usuario                  varchar(30) NOT NULL,
  CONSTRAINT faixa_liberacao_preco_user_pkey PRIMARY KEY (id_faixa_liberacao_preco, usuario)
);
