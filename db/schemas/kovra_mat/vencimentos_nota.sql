CREATE TABLE kovra_mat.vencimentos_nota (
  sequencial_nota_entrada numeric(10) NOT NULL,
  sequencial_titulo_pagar numeric(10) NOT NULL,
  valor_pago              numeric(15,2),
  -- The payable titles of the incoming invoice: the links of titles it did not create (advances,
  -- contract parcels), the receivables offset against it, the withheld taxes' title set-up, the
  -- carriers' parcel rules and the settings the adding of titles reads.
  codigo_fornecedor       numeric(10),
  valor                   numeric(15,2),
  CONSTRAINT vencimentos_nota_pkey PRIMARY KEY (sequencial_nota_entrada, sequencial_titulo_pagar)
);
CREATE INDEX vencimentos_nota_titulo ON kovra_mat.vencimentos_nota (sequencial_titulo_pagar);
