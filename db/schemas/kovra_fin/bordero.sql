CREATE TABLE kovra_fin.bordero (
  sequencial_bordero        numeric(10) PRIMARY KEY,
  data                      oracle.date,
  codigo_banco              numeric(4),
  sequencial_conta_corrente numeric(10),
  codigo_factoring          numeric(10),
  codigo_empresa_coligada   numeric(6),
  taxa                      numeric(15,4),
  custo_registro            numeric(15,2),
  valor_bruto               numeric(15,2),
  valor_juros               numeric(15,2),
  valor_tarifa              numeric(15,2),
  recompra                  numeric(15,2),
  outras_taxas              numeric(15,2),
  valor_liquido             numeric(15,2),
  id_produto_financeiro     numeric(10)
);
