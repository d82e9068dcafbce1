CREATE SEQUENCE kovra_fin.sq_config_boleto;
CREATE TABLE kovra_fin.config_boleto (
  sequencial_config_boleto numeric(10) PRIMARY KEY,
  id_tipo_codbar           numeric(10) NOT NULL REFERENCES kovra_fin.tipo_codbar(id_tipo_codbar),
  codigo_banco             numeric(4),
  ordem                    numeric(3),
  nome_campo               varchar(30),
  descricao                varchar(60),
  posicao                  numeric(3),
  tamanho                  numeric(3),
  tipo                     numeric(1) DEFAULT 0
);
