-- An order spread over the stores of a network or over delivery dates: per item, fifty
-- destination columns (the same destination in every row of the order) and their quantities.
DO $$ BEGIN
  FOR n IN 1..50 LOOP
    EXECUTE format('ALTER TABLE kovra_ven.pedido_distribuicao_rede ADD COLUMN IF NOT EXISTS codigo_cliente_%s numeric(10),'
                   ' ADD COLUMN IF NOT EXISTS quantidade_%s numeric(15,3)', n, n);
  END LOOP;
END $$;
-- one distribution row per item, whoever completes the rows first
CREATE UNIQUE INDEX IF NOT EXISTS pedido_distribuicao_rede_item ON kovra_ven.pedido_distribuicao_rede (sequencial_item_pedido);

CREATE SEQUENCE IF NOT EXISTS kovra_ven.sq_pedido_distr_rede_entrega;
CREATE TABLE IF NOT EXISTS kovra_ven.pedido_distrib_rede_entrega (
  id_pedido_distr_rede_entrega numeric(10) PRIMARY KEY,
  sequencial_pedido            numeric(10) NOT NULL,
  data_entrega                 oracle.date NOT NULL,
  codigo_cliente               numeric(10),
  nome_cliente                 varchar(60)
);
CREATE UNIQUE INDEX IF NOT EXISTS pedido_distrib_rede_entrega_data
  ON kovra_ven.pedido_distrib_rede_entrega (sequencial_pedido, (data_entrega::date));

-- Cuts of an ordered quantity: the last cut, what was reclaimed from the cuts, their discard.
ALTER TABLE kovra_ven.item_pedido
  ADD COLUMN IF NOT EXISTS quantidade_resgatada numeric(15,4),
  ADD COLUMN IF NOT EXISTS data_corte           oracle.date,
  ADD COLUMN IF NOT EXISTS usuario_corte        varchar(30),
  ADD COLUMN IF NOT EXISTS justificativa_corte  varchar(100),
  ADD COLUMN IF NOT EXISTS data_descarte        oracle.date,
  ADD COLUMN IF NOT EXISTS usuario_descarte     varchar(30);

-- Re-invoicing of a return report: the load list its orders go on, the report's pending
-- flag, what each report item returns and to whom it is invoiced again.
CREATE SEQUENCE IF NOT EXISTS kovra_ven.sq_boletim_pedido_refaturado;
ALTER TABLE kovra_ven.boletim_pedido_refaturado
  ADD COLUMN IF NOT EXISTS id_boletim_pedido_refaturado numeric(10),
  ADD COLUMN IF NOT EXISTS sequencial_romaneio          numeric(10);
ALTER TABLE kovra_ven.boletim_ocorrencia_dev
  ADD COLUMN IF NOT EXISTS refaturamento          numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS pendente_refaturamento numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS tipo_refaturamento     varchar(1);
ALTER TABLE kovra_ven.boletim_ocorrencia_dev_item
  ADD COLUMN IF NOT EXISTS sequencial_item_pedido        numeric(10),
  ADD COLUMN IF NOT EXISTS cliente_destino_refaturamento numeric(10);
-- not 0: re-invoiced goods are shipped again through the barcode reader
ALTER TABLE kovra_ven.parametros ADD COLUMN IF NOT EXISTS rastreabilidade_refaturamento numeric(1) DEFAULT 0;
