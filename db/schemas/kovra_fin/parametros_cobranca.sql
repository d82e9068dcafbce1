CREATE TABLE kovra_fin.parametros_cobranca (
  codigo_empresa                numeric(6) PRIMARY KEY,
  certificado_boleto_vencimento oracle.date,
  certificado_boleto_dias_aviso numeric(4),
  operacao_daycoval             varchar(10),
  codigo_cedente_daycoval       varchar(20),
  digito_cedente_daycoval       varchar(2)
);
