CREATE SEQUENCE kovra_ven.sq_controle_etiqueta START WITH 1000;
CREATE TABLE kovra_ven.controle_etiqueta (
  id_controle_etiqueta      numeric(12) PRIMARY KEY,
  numero_caixa              varchar(20),
  sequencial_pedido_origem  numeric(10),
  sequencial_pedido_destino numeric(10),
  data_transferencia        oracle.date,
  usuario_transferencia     varchar(30)
);
CREATE INDEX controle_etiqueta_caixa ON kovra_ven.controle_etiqueta (numero_caixa);
