CREATE TABLE kovra_ven.supplier_pay_recusa (
  operacao       varchar(40) NOT NULL,
  id_nota_fiscal numeric(10) NOT NULL,
  mensagem       varchar(400),
  CONSTRAINT supplier_pay_recusa_pkey PRIMARY KEY (operacao, id_nota_fiscal)
);
