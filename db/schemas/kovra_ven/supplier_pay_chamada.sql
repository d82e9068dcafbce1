-- What the Supplier Pay stand-in was asked, and the notes it is to refuse (tests and demo).
CREATE SEQUENCE kovra_ven.supplier_pay_chamada_id_chamada_seq;
CREATE TABLE kovra_ven.supplier_pay_chamada (
  id_chamada     bigint DEFAULT nextval('kovra_ven.supplier_pay_chamada_id_chamada_seq'::regclass) PRIMARY KEY,
  operacao       varchar(40) NOT NULL,
  id_nota_fiscal numeric(10),
  data           oracle.date DEFAULT oracle.sysdate()
);
ALTER SEQUENCE kovra_ven.supplier_pay_chamada_id_chamada_seq OWNED BY kovra_ven.supplier_pay_chamada.id_chamada;
