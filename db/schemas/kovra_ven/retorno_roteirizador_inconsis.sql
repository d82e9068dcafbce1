CREATE TABLE kovra_ven.retorno_roteirizador_inconsis (
  id_inconsistencia        numeric(10) PRIMARY KEY,
  sequencial_romaneio      numeric(15),
  descricao_inconsistencia varchar(200),
  codigo_empresa           numeric(4),
  data_importacao          oracle.date,
  sequencial_pedido        numeric(15),
  placa                    varchar(10)
);
