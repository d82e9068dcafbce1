CREATE TABLE kovra_ven.boletim_ocorrencia_dev_item (
  id_boletim_ocorrencia_dev_item numeric(10) PRIMARY KEY,
  sequencial_pedido              numeric(10) NOT NULL,
  id_boletim_ocorrencia_dev      numeric(10),
  sequencial_produto             numeric(10),
  codigo_unidade_medida          varchar(6),
  peso                           numeric(15,3),
  quantidade                     numeric(15,3),
  valor_unitario                 numeric(15,4),
  sequencial_item_pedido         numeric(10),
  cliente_destino_refaturamento  numeric(10)
);
CREATE INDEX boletim_ocorrencia_dev_item_boletim ON kovra_ven.boletim_ocorrencia_dev_item (id_boletim_ocorrencia_dev);
