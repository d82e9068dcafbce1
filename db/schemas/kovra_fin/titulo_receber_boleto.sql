CREATE SEQUENCE kovra_fin.sq_titulo_receber_boleto;
CREATE TABLE kovra_fin.titulo_receber_boleto (
  id_titulo_receber_boleto  numeric(10) PRIMARY KEY,
  sequencial_titulo_receber numeric(10) NOT NULL,
  nome_arquivo              varchar(200),
  boleto_impresso           bytea,
  usuario_criacao           varchar(30),
  data_criacao              oracle.date,
  origem                    varchar(1),   -- M finance, A sales management
  valor_boleto              numeric(15,2),
  justificativa             varchar(500),
  linha_instrucao_1         varchar(70),
  linha_instrucao_2         varchar(70),
  linha_instrucao_3         varchar(70),
  linha_instrucao_4         varchar(70),
  linha_instrucao_5         varchar(70),
  linha_instrucao_6         varchar(70),
  linha_instrucao_7         varchar(70),
  linha_instrucao_8         varchar(70),
  mensagem_completa         text
);
CREATE INDEX titulo_receber_boleto_titulo ON kovra_fin.titulo_receber_boleto (sequencial_titulo_receber);
