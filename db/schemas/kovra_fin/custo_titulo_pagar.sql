-- Cost apportionment of a title.
CREATE SEQUENCE kovra_fin.sq_custo_titulo_pagar;
CREATE TABLE kovra_fin.custo_titulo_pagar (
  id_custo_titulo_pagar   numeric(10) PRIMARY KEY,
  sequencial_titulo_pagar numeric(10) NOT NULL,
  codigo_objeto_custo     numeric(10),
  codigo_empenho          varchar(20),
  valor                   numeric(15,2) NOT NULL,
  origem                  varchar(1),
  id_historico            numeric(10),
  -- Apportionment: the line's note, who may change the lines, the cost objects of each
  -- employee, the cost objects a commitment may carry in a company, the accounting histories
  -- and the apportionment tables a title may be filled from.
  observacao              varchar(500)
);
CREATE INDEX custo_titulo_pagar_titulo ON kovra_fin.custo_titulo_pagar (sequencial_titulo_pagar);
